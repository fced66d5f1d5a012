#pragma once

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace eng {

// Where a UI rectangle sits in the window. Its local space has the origin at
// the rectangle's pivot, y up, in canvas units; the window has the origin at
// the top-left, y down, in pixels.
struct UiFrame {
  glm::vec2 pivot{0.0f};  // window pixels of the local origin
  glm::vec2 scale{1.0f};  // window pixels per local unit
  Rect local;             // the rectangle, local units

  // The whole window, one unit per pixel, origin at the bottom-left.
  static UiFrame Window(glm::vec2 windowSize);

  glm::vec2 LocalToScreen(glm::vec2 p) const {
    return {pivot.x + p.x * scale.x, pivot.y - p.y * scale.y};
  }
  // False when the frame has been scaled to nothing.
  bool ScreenToLocal(glm::vec2 screen, glm::vec2& local) const;
  Rect screenRect() const;
};

}  // namespace eng
