/*
 * Redirects drawing into an offscreen target between Begin and End, then hands the pixels back as
 * a texture. Begin records the caller's framebuffer, viewport and scissor state in members, and
 * End restores them from there, so the two must be paired and End belongs only after a Begin that
 * returned true.
 */
#include "engine/render/OffscreenPicture.h"

#include <cmath>

#include "engine/render/Screenshot.h"

namespace eng {

bool OffscreenPicture::Begin(glm::ivec2 size, const glm::vec4& background) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
  glGetIntegerv(GL_VIEWPORT, viewport_);
  scissor_ = glIsEnabled(GL_SCISSOR_TEST);
  if (!target_.Bind(size)) return false;
  size_ = size;
  // The scissor test and the depth mask both limit glClear, so each is set before it.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, size.x, size.y);
  glClearColor(background.r, background.g, background.b, background.a);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return true;
}

Texture OffscreenPicture::End(int supersample) {
  // Must come before the old framebuffer is bound again, while the offscreen one is still current.
  Texture picture = Screenshot::ReadFramebuffer(size_.x, size_.y);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  if (scissor_) glEnable(GL_SCISSOR_TEST);
  return supersample > 1 ? Downsample(picture, supersample) : picture;
}

Texture OffscreenPicture::Downsample(const Texture& picture, int factor) {
  Texture out;
  if (factor < 1) factor = 1;
  // Integer division drops leftover columns and rows: 5 wide at factor 2 gives 2.
  out.width = picture.width / factor;
  out.height = picture.height / factor;
  out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
  const float count = static_cast<float>(factor * factor);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      glm::vec3 colour(0.0f);
      float alpha = 0.0f;
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) {
          const std::size_t at =
              (static_cast<std::size_t>(y * factor + dy) * picture.width + x * factor + dx) * 4;
          const float a = picture.rgba[at + 3] / 255.0f;
          colour += a * glm::vec3(picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2]);
          alpha += a;
        }
      }
      std::uint8_t* px = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
      // One opaque texel of red 200 among three clear ones stays red 200, with alpha 64 (a quarter
      // of 255). A fully clear block skips the division by zero and stays black.
      if (alpha > 0.0f) colour /= alpha;
      for (int k = 0; k < 3; ++k) px[k] = static_cast<std::uint8_t>(std::lround(colour[k]));
      px[3] = static_cast<std::uint8_t>(std::lround(alpha / count * 255.0f));
    }
  }
  return out;
}

}  // namespace eng
