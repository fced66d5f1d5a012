#pragma once

#include <functional>

namespace eng {

// Runs the window's frames. On the desktop a plain loop; in the browser one
// frame per animation frame, because the page must hand control back to the
// browser to draw and to receive input. There Run does not return: whatever
// the frames use must live on the heap, not on the caller's stack.
class FrameLoop {
 public:
  using Frame = std::function<bool()>;  // runs one frame; false ends the loop
  using Done = std::function<void()>;   // runs once, after the last frame

  static void Run(Frame frame, Done done);
};

}  // namespace eng
