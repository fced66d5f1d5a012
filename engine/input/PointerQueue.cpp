/*
 * Records each pointer change as an event and keeps, beside the queue, the last position of each
 * pointer that is down. Taking the events leaves those positions and the Down counters as they
 * are.
 */
#include "engine/input/PointerQueue.h"

#include "engine/core/Log.h"

namespace eng {

void PointerQueue::Down(int id, glm::vec2 position) {
  down_[id] = position;
  ++downCount_;
  lastDownId_ = id;
  Push({PointerEvent::Type::Down, id, position});
}

void PointerQueue::Move(int id, glm::vec2 position) {
  auto it = down_.find(id);
  // A pointer that is not down, such as a hovering mouse, still queues its move but gets no stored
  // position.
  if (it != down_.end()) it->second = position;
  Push({PointerEvent::Type::Move, id, position});
}

void PointerQueue::Up(int id, glm::vec2 position) {
  down_.erase(id);
  Push({PointerEvent::Type::Up, id, position});
}

bool PointerQueue::Up(int id) {
  auto it = down_.find(id);
  if (it == down_.end()) return false;
  // The position is passed by value, so it survives the erase of its map entry.
  Up(id, it->second);
  return true;
}

std::optional<glm::vec2> PointerQueue::PositionOf(int id) const {
  auto it = down_.find(id);
  if (it == down_.end()) return std::nullopt;
  return it->second;
}

std::vector<PointerEvent> PointerQueue::TakeAll() {
  std::vector<PointerEvent> out;
  out.swap(events_);
  return out;
}

void PointerQueue::Clear() {
  events_.clear();
  down_.clear();
  downCount_ = 0;
  lastDownId_ = 0;
}

void PointerQueue::Push(const PointerEvent& event) {
  // Nobody is taking the events (no UI in this run): keep the newest.
  if (events_.size() >= kCapacity) {
    if (!overflowReported_) {
      Log::Warning("pointer events are not being delivered; dropping the oldest");
      overflowReported_ = true;
    }
    // Erasing at the front keeps the remaining events in order.
    events_.erase(events_.begin());
  }
  events_.push_back(event);
}

}  // namespace eng
