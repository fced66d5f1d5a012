#include "engine/input/Screen.h"

#include <algorithm>

namespace eng {

void Screen::SetSize(int width, int height) {
  // A minimised window reports 0 x 0.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

}  // namespace eng
