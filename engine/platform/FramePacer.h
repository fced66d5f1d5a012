#pragma once

#include <chrono>
#include <functional>

namespace eng {

// Holds the window loop to Application::targetFrameRate (60 when the game
// leaves it at -1). Frames keep to a grid of slots, so a sleep that wakes a
// little late is made up by the next one and the rate holds; a frame later
// than a whole slot starts a new grid (no burst of frames to catch up).
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kDefaultFrameRate = 60;

  FramePacer();
  // Another clock (tests): what the time is, and a sleep until a time.
  FramePacer(std::function<Clock::time_point()> now,
             std::function<void(Clock::time_point)> sleepUntil);

  static double Interval(int targetFrameRate);
  // Sleeps until the current frame's slot is over; returns the real seconds
  // since the previous call (one interval on the first).
  double Wait();

 private:
  std::function<Clock::time_point()> now_;
  std::function<void(Clock::time_point)> sleepUntil_;
  Clock::time_point last_{};  // when the previous call returned
  Clock::time_point due_{};   // the end of the current slot
  bool started_ = false;
};

}  // namespace eng
