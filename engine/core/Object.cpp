/*
 * Hands out table slots to objects and takes them back, the last one freed going out first.
 */
#include "engine/core/Object.h"

namespace eng {

namespace {
std::vector<std::uint32_t>& FreeSlots() {
  static auto* free = new std::vector<std::uint32_t>();
  return *free;
}
}  // namespace

// Never freed: an object may outlive static destruction order.
std::vector<std::uint32_t>& Object::Generations() {
  // Starts with one entry, so slot 0 is taken and the first object gets slot 1.
  static auto* generations = new std::vector<std::uint32_t>(1, 0);
  return *generations;
}

Object::Object() {
  std::vector<std::uint32_t>& free = FreeSlots();
  std::vector<std::uint32_t>& generations = Generations();
  if (free.empty()) {
    slot_ = static_cast<std::uint32_t>(generations.size());
    generations.push_back(1);
  } else {
    slot_ = free.back();
    free.pop_back();
  }
  generation_ = generations[slot_];
}

Object::~Object() {
  EndLife();
}

void Object::EndLife() {
  // A life may end before the destructor runs; without this check the second call would put slot 0
  // up for reuse.
  if (slot_ == kNoSlot) return;
  ++Generations()[slot_];
  FreeSlots().push_back(slot_);
  slot_ = kNoSlot;
}

}  // namespace eng
