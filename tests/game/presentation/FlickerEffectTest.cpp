/*
 * Checks an effect that starts by itself, waits for a pause, blinks the listed objects by
 * switching them on and off, and then leaves them shown or destroys its own object. The tests
 * watch the child model's active state, while the component sits on the parent.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "game/GameFixture.h"
#include "game/presentation/FlickerEffect.h"

namespace {

using game::FlickerEffect;

class FlickerEffectTest : public game_testing::GameFixture {
 protected:
  FlickerEffect* MakeEffect() {
    root = Create("Pickup");
    gfx = Create("Model", root);
    auto* effect = root->AddComponent<FlickerEffect>();
    effect->GFX.push_back(gfx);
    effect->pauzeBeforeStart = 0.5f;
    effect->Duration = 1.0f;
    return effect;
  }
  eng::SceneObject* root = nullptr;
  eng::SceneObject* gfx = nullptr;
};

TEST_F(FlickerEffectTest, BlinksAfterThePauseForItsDurationThenShows) {
  MakeEffect();
  int hidden = 0;
  for (int i = 0; i < 30; ++i) {
    Step();
    hidden += !gfx->activeSelf();
  }
  EXPECT_EQ(hidden, 0) << "nothing blinks during the pause";
  int toggles = 0;
  bool last = gfx->activeSelf();
  for (int i = 0; i < 55; ++i) {
    Step();
    toggles += gfx->activeSelf() != last;
    last = gfx->activeSelf();
  }
  // Blinking runs from 0.5 to 1.5 s; these 55 frames end at about 1.42 s, still inside it.
  EXPECT_GT(toggles, 8);
  StepSeconds(0.3);
  EXPECT_TRUE(gfx->activeSelf());
}

TEST_F(FlickerEffectTest, SpeedsUpFromStartToEnd) {
  FlickerEffect* effect = MakeEffect();
  effect->flickerSpeedStart = 4.0f;
  effect->flickerSpeedEnd = 30.0f;
  StepSeconds(0.5);
  auto togglesIn = [&](double seconds) {
    int toggles = 0;
    bool last = gfx->activeSelf();
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Step();
      toggles += gfx->activeSelf() != last;
      last = gfx->activeSelf();
    }
    return toggles;
  };
  // Compares two equal windows, 0.5 to 0.8 s and 1.2 to 1.5 s, at the two ends of the blinking.
  int early = togglesIn(0.3);
  StepSeconds(0.4);
  int late = togglesIn(0.3);
  EXPECT_LT(early, late);
}

TEST_F(FlickerEffectTest, CanRemoveItsObjectWhenDone) {
  FlickerEffect* effect = MakeEffect();
  effect->DestroyOnFinish = true;
  eng::Ref<eng::SceneObject> ref(root);
  StepSeconds(1.4);
  // The object lives for the pause plus the duration, 1.5 s, so it is there at 1.4 s and gone at
  // 1.6 s.
  EXPECT_TRUE(ref);
  StepSeconds(0.2);
  EXPECT_FALSE(ref);
}

}  // namespace
