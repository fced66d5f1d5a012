#pragma once

#include <glm/glm.hpp>

#include "engine/render/GlHeader.h"

namespace eng {

// An offscreen colour and depth buffer the 3D view is drawn into at a lower
// resolution than the window, then stretched over its place in the window.
// Pixels are what a software renderer or a phone's GPU is short of; the UI is
// still drawn at full resolution on top.
class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Binds the target for drawing, (re)made at this size; false from the first
  // time the driver refuses the buffers (logged once): the caller draws directly.
  bool Bind(glm::ivec2 size);
  // Stretches the picture over `origin`, `size` (GL's bottom-left pixels) of
  // `framebuffer` with linear filtering, and leaves that framebuffer bound.
  void BlitTo(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size) const;

 private:
  bool Make(glm::ivec2 size);
  void Release();

  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  GLuint depth_ = 0;
  glm::ivec2 size_{0, 0};
  bool refused_ = false;
};

}  // namespace eng
