/*
 * Checks how a flickering caption looks from frame to frame. The fixture puts the Text and the
 * flicker on one object and runs a frame. Each test then starts the flicker and reads the
 * caption's enabled state, which must follow the sign of a sine of game time and must end up on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/presentation/ButtonFlicker.h"

namespace {

class ButtonFlickerTest : public game_testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    eng::SceneObject* button = Create("RestartButton");
    caption = button->AddComponent<eng::Text>();
    flicker = button->AddComponent<game::ButtonFlicker>();
    flicker->buttonText = caption;
    Step();
  }
  eng::Text* caption = nullptr;
  game::ButtonFlicker* flicker = nullptr;
};

TEST_F(ButtonFlickerTest, BlinksWithTheSineOfTimeForItsDurationThenShows) {
  flicker->StartButtonFlicker();
  int shownFrames = 0, hiddenFrames = 0;
  for (int i = 0; i < 50; ++i) {
    Step();
    // The caption was set on this frame from the time of this frame.
    bool expected = std::sin(static_cast<float>(eng::Time::time) * 40.0f) > 0.0f;
    EXPECT_EQ(caption->enabled(), expected) << i;
    (caption->enabled() ? shownFrames : hiddenFrames)++;
  }
  EXPECT_GT(hiddenFrames, 0);
  EXPECT_GT(shownFrames, 0);
  StepSeconds(0.3);
  EXPECT_TRUE(caption->enabled());
}

TEST_F(ButtonFlickerTest, SwitchingItOffShowsTheCaption) {
  flicker->StartButtonFlicker();
  while (caption->enabled()) Step();
  // The loop above stopped on a hidden frame, so switching off has something to undo.
  flicker->SetEnabled(false);
  EXPECT_TRUE(caption->enabled());
}

}  // namespace
