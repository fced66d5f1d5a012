#pragma once

#include <functional>

namespace eng {

class Engine;

// Runs the engine without a window: fixed 1/60 s frames as fast as the
// machine allows, until the host says stop or the game quits.
class HeadlessBackend {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  explicit HeadlessBackend(Engine& engine) : engine_(engine) {}

  // Frames until the game quits or `beforeFrame` (called after Input's frame
  // boundary, to feed the frame's input) says stop. Returns the frames run.
  int RunWhile(const std::function<bool()>& beforeFrame);

 private:
  Engine& engine_;
};

}  // namespace eng
