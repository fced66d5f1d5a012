/*
 * Plays an animator state that lasts one second and checks that the behaviour on it sends a ready
 * message when the state is left, provided its flag is set. Both the unit and the model below it
 * carry a recorder, so a message that reached the parent would be noticed too.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/GameFixture.h"
#include "game/fighters/StateMachineFunctions.h"

namespace {

using game::StateMachineFunctions;
using game_testing::MessageRecorder;

class StateMachineFunctionsTest : public game_testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Added after the base SetUp, which has to provide the engine first.
    engine->AddSystem<eng::AnimationSystem>();
  }
  // Starts in "Action" (1 s, no clip) and leaves it for "Idle" at its end.
  MessageRecorder* Model(bool notify) {
    auto controller = std::make_shared<eng::AnimatorController>("unit");
    controller->AddState("Action").AddBehaviour<StateMachineFunctions>(notify);
    controller->AddState("Idle");
    controller->AddTransition("Action", "Idle").ExitTime(1.0f);
    eng::SceneObject* unit = Create("Unit");
    eng::SceneObject* model = Create("Model", unit);
    auto* recorder = model->AddComponent<MessageRecorder>();
    model->AddComponent<eng::Animator>()->controller = controller;
    unitRecorder = unit->AddComponent<MessageRecorder>();
    return recorder;
  }
  MessageRecorder* unitRecorder = nullptr;
};

TEST_F(StateMachineFunctionsTest, LeavingANotifyingStateSendsReadyToTheModel) {
  MessageRecorder* model = Model(/*notify=*/true);
  // 0.9 s stops short of the exit at 1 s and 1.1 s is past it; the two further seconds in Idle
  // must not send the message again.
  StepSeconds(0.9);
  EXPECT_EQ(model->readies, 0);
  StepSeconds(0.2);
  EXPECT_EQ(model->readies, 1);
  StepSeconds(2.0);
  EXPECT_EQ(model->readies, 1);
  EXPECT_EQ(unitRecorder->readies, 0) << "the message goes to the animator's object only";
}

TEST_F(StateMachineFunctionsTest, AStateWithoutTheFlagSendsNothing) {
  MessageRecorder* model = Model(/*notify=*/false);
  // Twice the length of the state, so it has been left by then.
  StepSeconds(2.0);
  EXPECT_EQ(model->readies, 0);
}

TEST_F(StateMachineFunctionsTest, FlagDefaultsToOff) {
  EXPECT_FALSE(StateMachineFunctions().NotifyAnimatorOnFinish);
}

}  // namespace
