#include "engine/platform/FrameFence.h"

namespace eng {

namespace {
// A driver that never signals must not freeze the game.
constexpr GLuint64 kLongestWait = 1'000'000'000;  // ns
}  // namespace

void FrameFence::FrameSwapped() {
#ifndef __EMSCRIPTEN__  // the browser paces its frames itself and allows no waiting
  GLsync current = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (previous_) {
    glClientWaitSync(previous_, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWait);
    glDeleteSync(previous_);
  }
  previous_ = current;
#endif
}

void FrameFence::Release() {
  if (previous_) glDeleteSync(previous_);
  previous_ = nullptr;
}

}  // namespace eng
