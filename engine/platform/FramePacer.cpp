#include "engine/platform/FramePacer.h"

#include <thread>

#include "engine/core/Application.h"

namespace eng {

FramePacer::FramePacer()
    : FramePacer(Clock::now, [](Clock::time_point t) { std::this_thread::sleep_until(t); }) {}

FramePacer::FramePacer(std::function<Clock::time_point()> now,
                       std::function<void(Clock::time_point)> sleepUntil)
    : now_(std::move(now)), sleepUntil_(std::move(sleepUntil)) {}

double FramePacer::Interval(int targetFrameRate) {
  return 1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
}

double FramePacer::Wait() {
  const auto interval = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(Interval(Application::targetFrameRate)));
  if (!started_) {
    started_ = true;
    last_ = now_();
    due_ = last_ + interval;
    return std::chrono::duration<double>(interval).count();
  }
#ifndef __EMSCRIPTEN__
  // In the browser the animation frames set the pace; a sleep there only spins.
  // A sleep may wake a little early: it is taken up again until the slot is over.
  while (now_() < due_) sleepUntil_(due_);
#endif
  const auto now = now_();
  due_ = now - due_ < interval ? due_ + interval : now + interval;
  const double elapsed = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return elapsed;
}

}  // namespace eng
