#pragma once

#include <chrono>

namespace eng {

// Holds the window loop to Application::targetFrameRate (60 when the game
// leaves it at -1). A late frame is not made up for with a burst.
class FramePacer {
 public:
  static constexpr int kDefaultFrameRate = 60;

  static double Interval(int targetFrameRate);
  // Sleeps until the current frame's slot is over; returns the real seconds
  // since the previous call (one interval on the first).
  double Wait();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_{};
  bool started_ = false;
};

}  // namespace eng
