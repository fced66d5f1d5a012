/*
 * Clamps the window size and insets as they are set, and derives the safe rectangle from both on
 * each call.
 */
#include "engine/input/Screen.h"

#include <algorithm>

namespace eng {

void Screen::SetSize(int width, int height) {
  // A minimised window reports 0 x 0.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void Screen::SetSafeInsets(glm::vec4 leftTopRightBottom) {
  safeInsets_ = glm::max(leftTopRightBottom, glm::vec4(0.0f));
}

glm::vec2 Screen::safeMin() {
  const glm::vec2 most = size() - 1.0f;
  return glm::min(glm::vec2(safeInsets_.x, safeInsets_.y), most);
}

glm::vec2 Screen::safeMax() {
  const glm::vec2 far = size() - glm::vec2(safeInsets_.z, safeInsets_.w);
  // Width 100 with insets of 60 on both sides: safeMin is 60, far is 40, so the result is 61.
  return glm::max(far, safeMin() + 1.0f);
}

}  // namespace eng
