/*
 * Converts between a rectangle's local units and window pixels, flipping y on the way.
 */
#include "engine/ui/UiFrame.h"

#include <cmath>

namespace eng {

UiFrame UiFrame::Window(glm::vec2 windowSize) {
  UiFrame f;
  f.pivot = {0.0f, windowSize.y};
  f.scale = {1.0f, 1.0f};
  f.local = {{0.0f, 0.0f}, windowSize};
  return f;
}

// `local` is left untouched on failure.
bool UiFrame::ScreenToLocal(glm::vec2 screen, glm::vec2& local) const {
  if (std::fabs(scale.x) < 1e-12f || std::fabs(scale.y) < 1e-12f) return false;
  local = {(screen.x - pivot.x) / scale.x, (pivot.y - screen.y) / scale.y};
  return true;
}

Rect UiFrame::screenRect() const {
  const glm::vec2 a = LocalToScreen(local.min);
  const glm::vec2 b = LocalToScreen(local.max);
  // The y flip, or a negative scale, swaps the corners, so they are sorted again.
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace eng
