#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Application.h"

namespace eng {
namespace {

TEST(FramePacer, IntervalFollowsTheTargetFrameRateWithSixtyByDefault) {
  EXPECT_DOUBLE_EQ(FramePacer::Interval(-1), 1.0 / 60.0);
  EXPECT_DOUBLE_EQ(FramePacer::Interval(0), 1.0 / 60.0);
  EXPECT_DOUBLE_EQ(FramePacer::Interval(30), 1.0 / 30.0);
  EXPECT_DOUBLE_EQ(FramePacer::Interval(120), 1.0 / 120.0);
}

// On the real clock: a frame may be a little shorter than its slot when the
// one before ran over, but by no frame have more come than the slots allow.
TEST(FramePacer, FramesNeverComeFasterThanTheirSlots) {
  Application::targetFrameRate = 200;
  constexpr double kSlot = 1.0 / 200.0;
  FramePacer pacer;
  EXPECT_DOUBLE_EQ(pacer.Wait(), kSlot);  // the first frame counts one slot
  double total = 0.0;
  for (int i = 1; i <= 5; ++i) {
    total += pacer.Wait();
    EXPECT_GE(total, i * kSlot - 1e-6) << "after " << i << " frames";
  }
  Application::targetFrameRate = -1;
}

// A clock that moves only when the game works or sleeps; every sleep wakes a
// little late, as a real one does.
struct FakeClock {
  using Clock = FramePacer::Clock;
  Clock::time_point t{};
  std::chrono::microseconds overshoot{400};
  FramePacer Pacer() {
    return FramePacer([this] { return t; },
                      [this](Clock::time_point until) { t = std::max(t, until) + overshoot; });
  }
  void Work(double ms) { t += std::chrono::microseconds(static_cast<long>(ms * 1000)); }
};

TEST(FramePacer, LateWakingsAreMadeUpSoTheRateHolds) {
  Application::targetFrameRate = 60;
  FakeClock clock;
  FramePacer pacer = clock.Pacer();
  pacer.Wait();
  double total = 0.0;
  for (int i = 0; i < 600; ++i) {
    clock.Work(5.0);
    total += pacer.Wait();
  }
  // Ten seconds of frames take ten seconds, give or take one wake-up.
  EXPECT_NEAR(total, 10.0, 0.001);
  Application::targetFrameRate = -1;
}

TEST(FramePacer, AFrameLaterThanItsSlotIsNotFollowedByABurst) {
  Application::targetFrameRate = 60;
  FakeClock clock;
  FramePacer pacer = clock.Pacer();
  pacer.Wait();
  std::vector<double> frames;
  for (double work : {5.0, 50.0, 5.0, 5.0}) {
    clock.Work(work);
    frames.push_back(pacer.Wait());
  }
  EXPECT_NEAR(frames[1], 0.050, 0.001);  // the slow frame shows as it was
  for (double after : {frames[2], frames[3]}) EXPECT_NEAR(after, 1.0 / 60.0, 0.001);
  Application::targetFrameRate = -1;
}

}  // namespace
}  // namespace eng
