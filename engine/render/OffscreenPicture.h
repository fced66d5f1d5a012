#pragma once

#include <glm/glm.hpp>

#include "engine/render/GlHeader.h"
#include "engine/render/SceneTarget.h"
#include "engine/render/Texture.h"

namespace eng {

// A picture drawn into an offscreen target and read back as a CPU texture,
// which the UI then shows like any sprite. Begin binds the target (and keeps
// what was bound); End reads the pixels and puts the old binding, viewport and
// scissor back, so it can run in the middle of a frame.
class OffscreenPicture {
 public:
  // False when the driver refuses the target (logged once); nothing is bound.
  bool Begin(glm::ivec2 size, const glm::vec4& background);
  // The picture, top row first, averaged down `supersample` times each way.
  Texture End(int supersample);

  // Each `factor` x `factor` block to one texel, weighted by alpha so that the
  // background's colour does not bleed into the edges.
  static Texture Downsample(const Texture& picture, int factor);

 private:
  SceneTarget target_;
  glm::ivec2 size_{0, 0};
  GLint framebuffer_ = 0;
  GLint viewport_[4] = {0, 0, 0, 0};
  GLboolean scissor_ = GL_FALSE;
};

}  // namespace eng
