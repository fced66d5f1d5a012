/*
 * Checks that vibration requests go to a built-in recorder until a device is installed, to the
 * device alone while it is there, and to the recorder again once nullptr is installed. Recorder
 * and clock are shared, so the test clears both at each end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/RecordingHaptics.h"

namespace {

// Notes each requested length in a vector owned by the test, which must be set before the first
// call.
struct Counting : eng::Haptics {
  std::vector<int>* asked = nullptr;
  void Vibrate(int milliseconds, float) override { asked->push_back(milliseconds); }
};

TEST(Haptics, TheRecorderHearsUntilADeviceIsInstalledAndAgainAfterIt) {
  eng::Haptics::Recorder().Clear();
  eng::Time::Reset();
  eng::Time::time = 2.5;
  eng::Haptics::Current().Vibrate(40, 0.5f);
  ASSERT_EQ(eng::Haptics::Recorder().requests().size(), 1u);
  const auto& first = eng::Haptics::Recorder().requests()[0];
  EXPECT_EQ(first.time, 2.5);
  EXPECT_EQ(first.milliseconds, 40);
  EXPECT_EQ(first.strength, 0.5f);

  std::vector<int> asked;
  auto device = std::make_unique<Counting>();
  device->asked = &asked;
  eng::Haptics::Install(std::move(device));
  eng::Haptics::Current().Vibrate(90, 1.0f);
  eng::Haptics::Install(nullptr);
  eng::Haptics::Current().Vibrate(10, 0.2f);
  EXPECT_EQ(asked, std::vector<int>{90});
  // Only the 40 and the 10 reached the recorder; the 90 went to the device.
  EXPECT_EQ(eng::Haptics::Recorder().requests().size(), 2u);
  eng::Haptics::Recorder().Clear();
  eng::Time::Reset();
}

}  // namespace
