#include "engine/platform/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

#ifdef __EMSCRIPTEN__

namespace {

struct Loop {
  FrameLoop::Frame frame;
  FrameLoop::Done done;
};

void OneFrame(void* arg) {
  auto* loop = static_cast<Loop*>(arg);
  if (loop->frame()) return;
  emscripten_cancel_main_loop();
  loop->done();
  delete loop;
  // The page shows that the game has ended rather than its last frame.
  EM_ASM({
    if (Module.onGameEnded) Module.onGameEnded();
  });
}

}  // namespace

void FrameLoop::Run(Frame frame, Done done) {
  // 0 frames per second: the browser's animation frames set the pace.
  emscripten_set_main_loop_arg(OneFrame, new Loop{std::move(frame), std::move(done)}, 0, 1);
}

#else

void FrameLoop::Run(Frame frame, Done done) {
  while (frame()) {
  }
  done();
}

#endif

}  // namespace eng
