/*
 * Checks the match clock: when it counts, what its text shows and when its warning ticks sound.
 * SetUp builds a scene with just the sound manager and the countdown, and marks the match as
 * started, since the count moves only while the match is started, not over and not paused. A test
 * calls startTimer, steps frames and then reads timeLeft, the text and its colour. Ticks are read
 * from the trace of played sounds, not from the countdown itself.
 */
#include "game/match/Countdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/audio/SoundManagerScript.h"
#include "game/match/MatchSceneFixture.h"
#include "game/state/GameConstants.h"

namespace {

using game::Countdown;
using game::GameConstants;

constexpr float kFrame = 1.0f / 60.0f;

class CountdownTest : public game_testing::MatchSceneFixture {
 protected:
  void SetUp() override {
    MatchSceneFixture::SetUp();
    GameConstants::isGameStarted = true;
    Load([this](eng::Scene& s) {
      eng::SceneObject* sounds = s.CreateObject("Sound Manger");
      sounds->AddComponent<eng::AudioSource>();
      auto* manager = sounds->AddComponent<game::SoundManagerScript>();
      // On the sound manager timerWarning is the tick's clip. On the countdown the same name is a
      // flag that tells whether the warning is on.
      manager->timerWarning = MakeClip("tick", 0.1f);
      eng::SceneObject* timer = s.CreateObject(Countdown::kObjectName);
      timer_ = timer->AddComponent<Countdown>();
      timer_->text = timer->AddComponent<eng::Text>();
      timer_->soundManager_Script = manager;
    });
    Step();
  }

  Countdown& timer() { return *timer_; }
  std::string shown() { return timer_->text->text; }
  bool orange() { return timer_->text->color == Countdown::kOrange; }
  bool white() { return timer_->text->color == Countdown::kWhite; }
  // Game times of the warning ticks so far.
  std::vector<double> ticks() {
    std::vector<double> out;
    for (const auto& e : traceOf("Sound Manger")) {
      // Filtered by clip, so that other sounds of the manager would not count as ticks.
      if (e.clip == "tick") out.push_back(e.time);
    }
    return out;
  }
  // Frames until the count first drops below `seconds` left.
  void RunUntilBelow(float seconds) {
    // The frame limit keeps a count that is stopped or held from looping for ever. Reaching it
    // does not fail the test, so the caller's own checks have to notice.
    for (int i = 0; i < 100000 && timer_->timeLeft >= seconds; ++i) Step();
  }

  Countdown* timer_ = nullptr;
};

TEST_F(CountdownTest, StartsStoppedWithItsDefaults) {
  // A countdown outside the scene shows the bare defaults. The one in the scene then shows that no
  // time passes before startTimer.
  Countdown fresh;
  EXPECT_EQ(fresh.timeLeft, 300.0f);
  EXPECT_TRUE(fresh.stop);
  EXPECT_FALSE(fresh.timerWarning);
  StepSeconds(1.0);
  EXPECT_EQ(timer().timeLeft, 300.0f);
}

TEST_F(CountdownTest, TenSecondStartShowsTenAtOnceThenTurnsOrangeBelowSix) {
  timer().startTimer(10.0f);
  EXPECT_EQ(shown(), "0:10");
  EXPECT_FALSE(timer().stop);
  // Stops within one frame above six seconds, so that the single Step below crosses the limit and
  // the colour is checked on the very frame it changes.
  RunUntilBelow(6.0f + kFrame);
  EXPECT_FALSE(orange());
  EXPECT_TRUE(ticks().empty());
  Step();
  EXPECT_LT(timer().timeLeft, 6.0f);
  EXPECT_TRUE(orange());
  EXPECT_TRUE(timer().timerWarning);
  StepSeconds(0.6);
  EXPECT_EQ(shown(), "0:05") << "rounded, 5.4 seconds show as 5";
}

TEST_F(CountdownTest, WarningTicksFollowOneGameSecondApartUntilTimeRunsOut) {
  timer().startTimer(10.0f);
  StepSeconds(12.0);
  std::vector<double> t = ticks();
  // The first tick comes just below 6 seconds left and the others near 5, 4, 3, 2 and 1, which
  // makes six. A seventh would fall due after the count has ended.
  ASSERT_EQ(t.size(), 6u);
  for (std::size_t i = 1; i < t.size(); ++i) EXPECT_NEAR(t[i] - t[i - 1], 1.0, 0.02);
  // Counting from 10 to 6 takes four seconds. Ticks carry absolute game time, so the frame already
  // run in SetUp is added.
  EXPECT_NEAR(t.front(), 4.0 + 1.0 / 60.0, 0.05);
  EXPECT_TRUE(timer().stop);
  EXPECT_FALSE(timer().timerWarning);
  EXPECT_TRUE(orange()) << "running out leaves the warning colour";
  EXPECT_EQ(shown(), "0:00");
  EXPECT_EQ(timer().minutes, 0.0f);
  EXPECT_EQ(timer().seconds, 0.0f);
  StepSeconds(3.0);
  EXPECT_EQ(ticks().size(), 6u);
}

TEST_F(CountdownTest, PausingDuringTheWarningEndsTheTicking) {
  timer().startTimer(10.0f);
  RunUntilBelow(5.5f);
  std::size_t before = ticks().size();
  ASSERT_GE(before, 1u);
  float left = timer().timeLeft;
  GameConstants::isGamePause = true;
  StepSeconds(2.0);
  EXPECT_EQ(timer().timeLeft, left) << "the count freezes while paused";
  GameConstants::isGamePause = false;
  // These seconds would bring more ticks if the pause had only delayed them. The count goes on in
  // orange but silently.
  StepSeconds(3.0);
  EXPECT_EQ(ticks().size(), before);
  EXPECT_TRUE(orange());
}

TEST_F(CountdownTest, RestartDuringTheWarningTurnsWhiteAndStopsTheTicks) {
  timer().startTimer(10.0f);
  RunUntilBelow(5.5f);
  std::size_t before = ticks().size();
  timer().startTimer(10.0f);
  EXPECT_TRUE(white());
  EXPECT_FALSE(timer().timerWarning);
  StepSeconds(3.0);
  EXPECT_EQ(ticks().size(), before);
  // 10 - 3 = 7 seconds are left, still above the warning limit, so a tick here could only come
  // from the first start.
  EXPECT_EQ(shown(), "0:07");
}

struct HeldCase {
  const char* label;
  bool started, over, paused;
};

class CountdownHeldTest : public CountdownTest, public testing::WithParamInterface<HeldCase> {};

TEST_P(CountdownHeldTest, NeverMovesWhileTheMatchIsNotRunning) {
  GameConstants::isGameStarted = GetParam().started;
  GameConstants::isGameOver = GetParam().over;
  GameConstants::isGamePause = GetParam().paused;
  // The start is accepted while the match is held: the clock is loaded with 10 seconds and waits.
  timer().startTimer(10.0f);
  StepSeconds(5.0);
  EXPECT_EQ(timer().timeLeft, 10.0f);
  EXPECT_TRUE(ticks().empty());
  GameConstants::isGameStarted = true;
  GameConstants::isGameOver = GameConstants::isGamePause = false;
  StepSeconds(1.0);
  EXPECT_NEAR(timer().timeLeft, 9.0f, 0.02f) << "the held count begins once the match runs";
}

INSTANTIATE_TEST_SUITE_P(States, CountdownHeldTest,
                         testing::Values(HeldCase{"NotStarted", false, false, false},
                                         HeldCase{"Over", true, true, false},
                                         HeldCase{"Paused", true, false, true}),
                         [](const auto& info) { return info.param.label; });

struct ShownCase {
  float from;
  const char* shown;
};

class CountdownShownTest : public CountdownTest, public testing::WithParamInterface<ShownCase> {};

TEST_P(CountdownShownTest, ShowsMinutesAndWholeSecondsNeverSixty) {
  timer().startTimer(GetParam().from);
  EXPECT_EQ(shown(), GetParam().shown);
  EXPECT_LE(timer().seconds, 59.0f);
}

// 59.6 would round to 60 but shows as 0:59, because the seconds stop at 59. 119.9 gives 1:59 in
// the same way, and a start from 300 shows 4:59 at once.
INSTANTIATE_TEST_SUITE_P(Starts, CountdownShownTest,
                         testing::Values(ShownCase{59.6f, "0:59"}, ShownCase{119.9f, "1:59"},
                                         ShownCase{65.0f, "1:05"}, ShownCase{9.2f, "0:09"},
                                         ShownCase{300.0f, "4:59"}, ShownCase{30.0f, "0:30"}),
                         [](const auto& info) {
                           std::string name = info.param.shown;
                           // Test names may not contain a colon, so "0:59" becomes "Shows0m59".
                           return "Shows" + name.replace(name.find(':'), 1, "m");
                         });

TEST_F(CountdownTest, RewardedTimeGrantsAFreshThirtySeconds) {
  timer().startTimer(10.0f);
  RunUntilBelow(5.0f);
  timer().GiveRewardedTime();
  // The grant replaces what was left and does not add to it: just under 5 seconds become 30, not
  // 35.
  EXPECT_NEAR(timer().timeLeft, 30.0f, 0.02f);
  EXPECT_EQ(shown(), "0:30");
  EXPECT_TRUE(white());
}

}  // namespace
