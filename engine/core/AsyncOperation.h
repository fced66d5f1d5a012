#pragma once

namespace eng {

// Progress of a background scene load.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0.0f;
};

}  // namespace eng
