/*
 * Keeps one framebuffer with a colour and a depth renderbuffer, rebuilt whenever the size asked
 * for changes. A frame calls Bind, draws, then calls BlitTo to stretch the colour into another
 * framebuffer. GL calls in the destructor mean the context must still be current then.
 */
#include "engine/render/SceneTarget.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace eng {

SceneTarget::~SceneTarget() {
  Release();
}

bool SceneTarget::Bind(glm::ivec2 size) {
  // A refusal is permanent, so a driver that cannot do this is not asked, or logged, again each
  // frame.
  if (refused_) return false;
  if (size != size_ && !Make(size)) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

bool SceneTarget::Make(glm::ivec2 size) {
  Release();
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &colour_);
  glGenRenderbuffers(1, &depth_);
  // Both formats are renderable in GLES 3.0 without extensions.
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) {
    // Recorded only on success; Bind compares against it to decide whether to rebuild.
    size_ = size;
    return true;
  }
  Log::Error(fmt::format(
      "Renderer: offscreen target {}x{} incomplete (0x{:04x}); drawing at full resolution", size.x,
      size.y, status));
  refused_ = true;
  Release();
  return false;
}

// Only colour is copied: GL rejects linear filtering for a depth blit.
void SceneTarget::BlitTo(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size_.x, size_.y, origin.x, origin.y, origin.x + size.x,
                    origin.y + size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  // Sets the read binding too, so a later glReadPixels reads the destination and not this target.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void SceneTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
  // Forgetting the size makes the next Bind build new buffers.
  size_ = {0, 0};
}

}  // namespace eng
