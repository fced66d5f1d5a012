/*
 * Checks a second bar that lags behind the health bar. A drop in health leaves the trail in place
 * for a hold time, then it drains at a fixed rate down to the health; a rise takes it up at once.
 * The tests only set the health slider and step time, and read the trail slider.
 */
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/GameFixture.h"
#include "game/presentation/DamageTrail.h"

namespace {

using game::DamageTrail;

class DamageTrailTest : public game_testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    health = Create("HealthBar")->AddComponent<eng::Slider>();
    health->SetValue(1.0f);
    trailSlider = Create("DamageTrail")->AddComponent<eng::Slider>();
    trail = Create("Bar")->AddComponent<DamageTrail>();
    trail->health = health;
    trail->trail = trailSlider;
    trail->holdSeconds = 0.5f;
    trail->drainPerSecond = 1.0f;
    Step();
  }
  eng::Slider* health = nullptr;
  eng::Slider* trailSlider = nullptr;
  DamageTrail* trail = nullptr;
};

TEST_F(DamageTrailTest, HoldsWhereTheHealthWasThenDrainsDownToItAndNoFurther) {
  health->SetValue(0.6f);
  StepSeconds(0.4);
  EXPECT_FLOAT_EQ(trailSlider->value(), 1.0f) << "the trail holds what the blow took";
  StepSeconds(0.2);
  // The hold ends at 0.5 s and the drain is 1.0 per second, so at 0.6 s the trail is near 0.9.
  EXPECT_LT(trailSlider->value(), 1.0f);
  EXPECT_GT(trailSlider->value(), 0.6f);
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(trailSlider->value(), 0.6f);
}

TEST_F(DamageTrailTest, ABlowWhileItDrainsHoldsItAgain) {
  health->SetValue(0.8f);
  StepSeconds(0.6);  // draining from 1.0
  const float draining = trailSlider->value();
  ASSERT_LT(draining, 1.0f);
  health->SetValue(0.3f);
  StepSeconds(0.4);
  // The trail may differ by one frame of draining, 1/60, before the new hold sets in. Without that
  // hold it would have lost about 0.4.
  EXPECT_NEAR(trailSlider->value(), draining, 1.0f / 60.0f) << "held again after the new blow";
  StepSeconds(2.0);
  EXPECT_FLOAT_EQ(trailSlider->value(), 0.3f);
}

TEST_F(DamageTrailTest, HealthThatRisesCarriesTheTrailUpAtOnceAndZeroLeavesNothing) {
  health->SetValue(0.0f);
  StepSeconds(2.0);
  EXPECT_EQ(trailSlider->value(), 0.0f) << "no sliver of trail at zero";
  health->SetValue(0.7f);
  Step();
  EXPECT_FLOAT_EQ(trailSlider->value(), 0.7f);
}

}  // namespace
