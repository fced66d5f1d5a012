#pragma once

#include "engine/render/GlHeader.h"

namespace eng {

// Keeps the driver at most one frame behind the game. A window on a screen
// is throttled by its swap, but an off-screen or software driver takes every
// frame it is given, and each frame it has not drawn yet holds its own copy
// of the vertices, the bins and the buffers it read: a backlog of frames
// costs hundreds of megabytes when the drawing threads fall behind.
class FrameFence {
 public:
  FrameFence() = default;
  ~FrameFence() { Release(); }
  FrameFence(const FrameFence&) = delete;
  FrameFence& operator=(const FrameFence&) = delete;

  // After a frame's swap: fences that frame, then waits until the one before is drawn.
  void FrameSwapped();
  // Frees the fence; the context must still be current.
  void Release();

 private:
  GLsync previous_ = nullptr;
};

}  // namespace eng
