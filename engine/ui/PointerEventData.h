#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace eng {

// One pointer's state as the UI hands it to handlers. Positions are window
// pixels (origin top-left, y down).
struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};  // since this pointer's previous event
  glm::vec2 pressPosition{0.0f};
  Ref<SceneObject> pointerEnter;  // topmost raycast target at the press and the release
  Ref<SceneObject> pointerPress;  // took the press (down or click handler)
  Ref<SceneObject> pointerDrag;   // takes the drags of this press
  bool pressed = false;
  bool dragging = false;
  bool eligibleForClick = false;
};

}  // namespace eng
