/*
 * Checks a slow motion that sets the global time scale at once and puts the normal one back after
 * a span of real time. The tests start it, step frames in real seconds and read the scale, with
 * and without a settings asset to take the normal scale from.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/GameFixture.h"
#include "game/input/ControlSettings.h"
#include "game/presentation/CamSlowMotionDelay.h"
#include "game/state/GameSettings.h"

namespace {

using eng::Time;
using game::CamSlowMotionDelay;

class CamSlowMotionDelayTest : public game_testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    slow = Create("Main Camera")->AddComponent<CamSlowMotionDelay>();
    Step();
  }
  void UseSettingsTimeScale(float scale) {
    // The component has already run a frame by now, so it must look the scale up later than its
    // start.
    auto settings = std::make_shared<game::GameSettings>();
    settings->timeScale = scale;
    eng::Resources::Add("GameSettings", settings);
  }
  CamSlowMotionDelay* slow = nullptr;
};

TEST_F(CamSlowMotionDelayTest, LastsRealSecondsThenRestoresTheSettingsTimeScale) {
  UseSettingsTimeScale(0.75f);
  slow->StartSlowMotionDelay(0.5f);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.2f);
  StepSeconds(0.4);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.2f);
  // At 0.6 real seconds only 0.12 s of scaled time have passed, so a scaled wait would still be
  // running.
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.75f);
}

TEST_F(CamSlowMotionDelayTest, WithoutTheAssetRestoresOne) {
  RemoveSettings();
  slow->slowMotionTimeScale = 0.1f;
  slow->StartSlowMotionDelay(0.2f);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

TEST_F(CamSlowMotionDelayTest, APauseDuringSlowMotionIsOverwritten) {
  slow->StartSlowMotionDelay(0.3f);
  Step(3);
  Time::timeScale = 0.0f;
  // The wait goes on at scale zero, and its end writes the normal scale over the pause.
  StepSeconds(0.4);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

TEST_F(CamSlowMotionDelayTest, ANewCallRestartsTheSpan) {
  slow->StartSlowMotionDelay(0.3f);
  StepSeconds(0.2);
  slow->StartSlowMotionDelay(0.3f);
  StepSeconds(0.2);
  // At 0.4 s the first span would have ended at 0.3; the restarted one runs to 0.5.
  EXPECT_FLOAT_EQ(Time::timeScale, 0.2f);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

TEST_F(CamSlowMotionDelayTest, ThePlayersReducedShakeKeepsTheGamesPace) {
  eng::Prefs::Close();
  game::ControlSettings::SetReduceShakeAndFlashes(true);
  slow->StartSlowMotionDelay(0.3f);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
  eng::Prefs::Close();
}

}  // namespace
