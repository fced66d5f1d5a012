/*
 * Checks a frame counter that removes its own object unless the settings ask for it, and otherwise
 * shows its text and writes the measured rate there. The tests register or remove the settings
 * asset before the counter's first frame, then step at a known frame length.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/presentation/FPSCounter.h"
#include "game/state/GameSettings.h"

namespace {

using game::FPSCounter;

class FPSCounterTest : public game_testing::GameFixture {
 protected:
  void ShowCounter(bool show) {
    auto settings = std::make_shared<game::GameSettings>();
    settings->showFPSCounter = show;
    eng::Resources::Add("GameSettings", settings);
  }
  FPSCounter* MakeCounter() {
    eng::SceneObject* object = Create("FPS");
    text = object->AddComponent<eng::Text>();
    // Starts hidden, so that an enabled text later shows the counter's own work.
    text->SetEnabled(false);
    return object->AddComponent<FPSCounter>();
  }
  eng::Text* text = nullptr;
};

TEST_F(FPSCounterTest, RemovesItselfWithoutTheAssetOrWithTheCounterOff) {
  for (int variant = 0; variant < 2; ++variant) {
    if (variant == 0) {
      RemoveSettings();
    } else {
      ShowCounter(false);
    }
    // The Ref turns empty once the object is destroyed, where a plain pointer would dangle.
    eng::Ref<eng::SceneObject> object(MakeCounter()->gameObject());
    Step(2);
    EXPECT_FALSE(object) << variant;
  }
}

TEST_F(FPSCounterTest, CountsFramesAgainstRealTime) {
  ShowCounter(true);
  FPSCounter* counter = MakeCounter();
  Step();
  EXPECT_TRUE(text->enabled());
  StepSeconds(1.1, 1.0f / 30.0f);
  EXPECT_EQ(counter->FramesPerSec(), 30);
  EXPECT_EQ(text->text, "FPS:30");
}

TEST_F(FPSCounterTest, SlowMotionDoesNotChangeTheCount) {
  ShowCounter(true);
  FPSCounter* counter = MakeCounter();
  Step();
  eng::Time::timeScale = 0.2f;
  StepSeconds(6.0);
  // Scaled frames last 1/300 s, so counting by game time would give 300 instead of 60.
  EXPECT_EQ(counter->FramesPerSec(), 60);
  EXPECT_EQ(text->text, "FPS:60");
}

}  // namespace
