#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// Base of everything a Ref<> can point at. Each live object holds a slot of
// one table; ending its life bumps the slot's generation, so every Ref to it
// reads empty from then on, while the slot goes to the next object made.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // The one liveness check: false once the engine has ended the object (its
  // memory stays until the end of the frame).
  bool isAlive() const { return slot_ != kNoSlot; }

 private:
  template <class T>
  friend class Ref;
  friend class Scene;

  static constexpr std::uint32_t kNoSlot = 0;  // slot 0 is never handed out

  static std::vector<std::uint32_t>& Generations();
  static bool Live(std::uint32_t slot, std::uint32_t generation) {
    return Generations()[slot] == generation;
  }
  // Ends the object's life: its Refs read empty. Only the destroy pass and
  // the destructor call it.
  void EndLife();

  std::uint32_t slot_ = kNoSlot;
  std::uint32_t generation_ = 0;
};

}  // namespace eng
