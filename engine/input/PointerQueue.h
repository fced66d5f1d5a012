#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/PointerEvent.h"

namespace eng {

// Pointer changes waiting for the UI, in the order they happened. The
// platform (touches, the mouse) and scripts fill it; the UI takes it once a
// frame.
class PointerQueue {
 public:
  static constexpr std::size_t kCapacity = 1024;

  void Down(int id, glm::vec2 position);
  void Move(int id, glm::vec2 position);
  void Up(int id, glm::vec2 position);
  // Up where the pointer was last put; false if it is not known to be down.
  bool Up(int id);

  // Where the pointer was last put while down, if it is.
  std::optional<glm::vec2> PositionOf(int id) const;

  std::vector<PointerEvent> TakeAll();
  // Every Down since the start (or Clear) counts, also those already taken:
  // readers that come after the UI see which kind of pointer went down last.
  std::uint64_t downCount() const { return downCount_; }
  int lastDownId() const { return lastDownId_; }
  bool empty() const { return events_.empty(); }
  std::size_t size() const { return events_.size(); }
  void Clear();

 private:
  void Push(const PointerEvent& event);

  std::vector<PointerEvent> events_;
  std::map<int, glm::vec2> down_;
  bool overflowReported_ = false;
  std::uint64_t downCount_ = 0;
  int lastDownId_ = 0;
};

}  // namespace eng
