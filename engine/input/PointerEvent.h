#pragma once

#include <glm/glm.hpp>

namespace eng {

// One finger, mouse or scripted pointer change, in window pixels (origin
// top-left, y down). Ids are chosen by whoever feeds the queue.
struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type = Type::Move;
  int id = 0;
  glm::vec2 position{0.0f};
};

}  // namespace eng
