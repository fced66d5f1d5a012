#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"

namespace eng {
namespace {

TEST(FramePacer, IntervalFollowsTheTargetFrameRateWithSixtyByDefault) {
  EXPECT_DOUBLE_EQ(FramePacer::Interval(-1), 1.0 / 60.0);
  EXPECT_DOUBLE_EQ(FramePacer::Interval(0), 1.0 / 60.0);
  EXPECT_DOUBLE_EQ(FramePacer::Interval(30), 1.0 / 30.0);
  EXPECT_DOUBLE_EQ(FramePacer::Interval(120), 1.0 / 120.0);
}

TEST(FramePacer, AFrameIsNeverShorterThanItsSlot) {
  Application::targetFrameRate = 200;
  FramePacer pacer;
  EXPECT_DOUBLE_EQ(pacer.Wait(), 1.0 / 200.0);  // the first frame counts one slot
  for (int i = 0; i < 3; ++i) EXPECT_GE(pacer.Wait(), 1.0 / 200.0 - 1e-6);
  Application::targetFrameRate = -1;
}

}  // namespace
}  // namespace eng
