#include "engine/platform/FramePacer.h"

#include <thread>

#include "engine/core/Application.h"

namespace eng {

double FramePacer::Interval(int targetFrameRate) {
  return 1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
}

double FramePacer::Wait() {
  const auto interval = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(Interval(Application::targetFrameRate)));
  if (!started_) {
    started_ = true;
    last_ = Clock::now();
    return std::chrono::duration<double>(interval).count();
  }
#ifndef __EMSCRIPTEN__
  // In the browser the animation frames set the pace; a sleep there only spins.
  const auto due = last_ + interval;
  if (Clock::now() < due) std::this_thread::sleep_until(due);
#endif
  const auto now = Clock::now();
  const double elapsed = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return elapsed;
}

}  // namespace eng
