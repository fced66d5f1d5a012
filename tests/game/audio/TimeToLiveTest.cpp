/*
 * Checks that TimeToLive destroys its object once LifeTime seconds of scaled game time have
 * passed, watching it through a Ref that turns false when the object is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "game/GameFixture.h"
#include "game/audio/TimeToLive.h"

namespace {

class TimeToLiveTest : public game_testing::GameFixture {};

TEST_F(TimeToLiveTest, ObjectGoesLifeTimeGameSecondsAfterItsFirstFrame) {
  eng::SceneObject* effect = Create("Effect");
  effect->AddComponent<game::TimeToLive>()->LifeTime = 0.5f;
  eng::Ref<eng::SceneObject> ref(effect);
  StepSeconds(0.45);
  EXPECT_TRUE(ref);
  StepSeconds(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(TimeToLiveTest, CountsGameTime) {
  eng::SceneObject* effect = Create("Effect");
  effect->AddComponent<game::TimeToLive>();  // 1 s by default
  eng::Ref<eng::SceneObject> ref(effect);
  Step();
  // At scale 0 these 2 s add no game time, so an object with a 1 s life must remain.
  eng::Time::timeScale = 0.0f;
  StepSeconds(2.0);
  EXPECT_TRUE(ref);
  eng::Time::timeScale = 1.0f;
  StepSeconds(1.1);
  EXPECT_FALSE(ref);
}

}  // namespace
