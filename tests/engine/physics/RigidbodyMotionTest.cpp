/*
 * Steps a physics world by fixed steps and checks how bodies move when game code writes their
 * velocity, when gravity or drag acts, when their transform is moved, and when layer pairs or
 * whole objects are switched off. A test builds its objects with the fixture's helpers, adds a
 * body, advances with Step and reads back the transform, the velocity or an overlap query.
 * Expected distances written as plain numbers rest on a step of 0.02 seconds, so they change if
 * the step does.
 */
#include <functional>
#include <vector>

#include "PhysicsFixture.h"

namespace eng::test {
namespace {

// Runs game code in FixedUpdate, where bodies' velocities are written.
class FixedStep : public Component {
 public:
  std::function<void()> onFixedUpdate;
  void FixedUpdate() override {
    // A walker exists before its callback is assigned, and calling an empty std::function throws,
    // so an unset one is skipped.
    if (onFixedUpdate) onFixedUpdate();
  }
};

// The ground check of a walking fighter: a capsule of its radius from its
// centre down to just below its feet.
bool Grounded(SceneObject* fighter) {
  auto* capsule = fighter->GetComponent<CapsuleCollider>();
  glm::vec3 p = fighter->transform().position();
  float r = capsule->radius();
  // The lower sphere's centre sits r - 0.1 above the position, so with radius r it reaches 0.1
  // below the feet. The mask keeps the fighter's own capsule, on another layer, from counting as
  // ground.
  return Physics::CheckCapsule(p + capsule->center(), p + glm::vec3(0.0f, r - 0.1f, 0.0f), r,
                               LayerMask::GetMask("Environment"));
}

using RigidbodyMotion = PhysicsFixture;

TEST_F(RigidbodyMotion, WalkingCapsuleAdvancesBySpeedTimesStep) {
  Floor();
  SceneObject* fighter = Fighter("Player", glm::vec3(0.0f), kPlayer);
  Rigidbody* rb = Body(fighter);
  auto* walker = fighter->AddComponent<FixedStep>();
  walker->onFixedUpdate = [&] {
    // SetVelocity replaces all three components, so the current vertical speed is read back and
    // passed on; writing 0 here would wipe out the fall at each step.
    float vy = rb->velocity().y + Physics::gravity().y * Time::fixedDeltaTime;
    rb->SetVelocity(glm::vec3(3.0f, vy, 0.0f));
  };
  // Lets the capsule settle on the floor and take up its speed before measuring starts.
  Step(5);
  for (int i = 0; i < 20; ++i) {
    float x = fighter->transform().position().x;
    Step();
    // 3.0 * 0.02 = 0.06 for each single step, so one stalled step shows up instead of being lost
    // in a total.
    EXPECT_NEAR(fighter->transform().position().x - x, 0.06f, 1e-5f) << "step " << i;
    EXPECT_NEAR(fighter->transform().position().y, 0.0f, 1e-3f) << "step " << i;
  }
  EXPECT_TRUE(Grounded(fighter));
}

TEST_F(RigidbodyMotion, FreeFallGainsGravityTimesStepEachStep) {
  SceneObject* ball = Ball("Ball", glm::vec3(0.0f, 50.0f, 0.0f), 0.5f);
  Rigidbody* rb = Body(ball);
  rb->SetVelocity(glm::vec3(1.0f, 2.0f, 0.0f));
  glm::vec3 v = rb->velocity();
  glm::vec3 p = ball->transform().position();
  for (int i = 0; i < 30; ++i) {
    Step();
    // Worked from the velocity read after the last step, so rounding does not pile up over the 30
    // steps. The first one goes from 2.0 to 2.0 - 9.81 * 0.02 = 1.8038.
    glm::vec3 expected = v + glm::vec3(0.0f, -9.81f, 0.0f) * kStep;
    EXPECT_NEAR(rb->velocity().y, expected.y, 1e-4f) << "step " << i;
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-6f);
    // The step moves the body by its new velocity.
    EXPECT_NEAR(ball->transform().position().y, p.y + rb->velocity().y * kStep, 1e-4f);
    v = rb->velocity();
    p = ball->transform().position();
  }
}

TEST_F(RigidbodyMotion, TakeOffSpeedAppliedWhileGroundedLeavesTheGroundWithinThreeSteps) {
  Floor();
  SceneObject* fighter = Fighter("Player", glm::vec3(0.0f), kPlayer);
  Rigidbody* rb = Body(fighter);
  Step(5);
  ASSERT_TRUE(Grounded(fighter));
  int takeOffSteps = 0;
  auto* jumper = fighter->AddComponent<FixedStep>();
  jumper->onFixedUpdate = [&] {
    // The take-off speed is written again for as long as the ground check passes. At 8 units a
    // second the feet rise about 0.16 in a step, more than the 0.1 the check reaches below them,
    // so few repeats are expected.
    if (!Grounded(fighter)) return;
    ++takeOffSteps;
    rb->SetVelocity(glm::vec3(0.0f, 8.0f, 0.0f));
  };
  Step(10);
  EXPECT_GE(takeOffSteps, 1);
  EXPECT_LE(takeOffSteps, 3);
  EXPECT_FALSE(Grounded(fighter));
  EXPECT_GT(fighter->transform().position().y, 0.5f);
}

TEST_F(RigidbodyMotion, BodyWithoutGravityKeepsItsSpeed) {
  SceneObject* shot = Ball("Projectile", glm::vec3(0.0f, 1.0f, 0.0f), 0.2f);
  Rigidbody* rb = Body(shot);
  rb->SetUseGravity(false);
  rb->SetVelocity(glm::vec3(-10.0f, 0.0f, 0.0f));
  Step(10);
  // Ten steps of 0.02 at -10 make -2.0.
  EXPECT_NEAR(shot->transform().position().x, -2.0f, 1e-4f);
  EXPECT_NEAR(shot->transform().position().y, 1.0f, 1e-6f);
}

TEST_F(RigidbodyMotion, DragSlowsTheBodyEachStep) {
  SceneObject* ball = Ball("Ball", glm::vec3(0.0f, 10.0f, 0.0f), 0.5f);
  Rigidbody* rb = Body(ball);
  rb->SetUseGravity(false);
  rb->SetDrag(5.0f);
  rb->SetVelocity(glm::vec3(4.0f, 0.0f, 0.0f));
  Step();
  // Drag divides the speed: 4 / 1.1 = 3.636. Multiplying by 1 - 5 * 0.02 would give 3.6, which the
  // tolerance tells apart.
  EXPECT_NEAR(rb->velocity().x, 4.0f / (1.0f + 5.0f * kStep), 1e-5f);
}

TEST_F(RigidbodyMotion, MovingTheTransformMovesTheBody) {
  Floor();
  SceneObject* crate = Box("Crate", glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(1.0f));
  Body(crate);
  Step(3);
  // Written from outside between two steps: the body has to take this pose up, not write its old
  // one back over it.
  crate->transform().SetPosition(glm::vec3(6.0f, 0.5f, -2.0f));
  Step(3);
  glm::vec3 p = crate->transform().position();
  EXPECT_NEAR(p.x, 6.0f, 1e-4f);
  EXPECT_NEAR(p.y, 0.5f, 1e-3f);
  EXPECT_NEAR(p.z, -2.0f, 1e-4f);
  // The queries look at the collider itself: it must be found at the new place and no longer at
  // the old one.
  EXPECT_TRUE(
      Physics::CheckSphere(glm::vec3(6.0f, 0.5f, -2.0f), 0.1f, LayerMask::GetMask("Default")));
  EXPECT_FALSE(
      Physics::CheckSphere(glm::vec3(0.0f, 0.5f, 0.0f), 0.1f, LayerMask::GetMask("Default")));
}

TEST_F(RigidbodyMotion, KinematicBodyGoesWhereItsTransformGoesAndPushesOthers) {
  Floor();
  SceneObject* pusher = Box("Pusher", glm::vec3(-2.0f, 0.5f, 0.0f), glm::vec3(1.0f));
  Rigidbody* kinematic = Body(pusher);
  kinematic->SetIsKinematic(true);
  SceneObject* crate = Box("Crate", glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(1.0f));
  Body(crate);
  Step(2);
  // 50 moves of 0.04 bring the pusher from -2 to 0. Its front face then stands at 0.5, so the
  // crate, half a unit deep on that side, must have its centre near 1.0.
  for (int i = 0; i < 50; ++i) {
    pusher->transform().Translate(glm::vec3(0.04f, 0.0f, 0.0f), true);
    Step();
  }
  EXPECT_NEAR(pusher->transform().position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(pusher->transform().position().y, 0.5f, 1e-6f);
  EXPECT_GT(crate->transform().position().x, 0.9f);
}

TEST_F(RigidbodyMotion, VelocitySetBeforeTheFirstStepIsKept) {
  SceneObject* ball = Ball("Ball", glm::vec3(0.0f, 10.0f, 0.0f), 0.5f);
  Rigidbody* rb = Body(ball);
  rb->SetUseGravity(false);
  rb->SetVelocity(glm::vec3(0.0f, 0.0f, 5.0f));
  EXPECT_EQ(rb->velocity(), glm::vec3(0.0f, 0.0f, 5.0f));
  // A change that rebuilds the body keeps its velocity.
  rb->SetMass(3.0f);
  Step();
  EXPECT_NEAR(rb->velocity().z, 5.0f, 1e-6f);
  EXPECT_NEAR(ball->transform().position().z, 0.1f, 1e-5f);
}

TEST_F(RigidbodyMotion, IgnoredLayerPairsPassThroughEachOther) {
  Floor();
  LayerMask::IgnoreLayerCollision(kPlayer, kEnvironment);
  SceneObject* ghost = Fighter("Ghost", glm::vec3(0.0f, 0.5f, 0.0f), kPlayer);
  SceneObject* enemy = Fighter("Enemy", glm::vec3(3.0f, 0.5f, 0.0f), kEnemy);
  Body(ghost);
  Body(enemy);
  // 30 steps are 0.6 seconds, a fall of about 1.8: the ghost ends near -1.3, while the enemy drops
  // its 0.5 and rests on the floor.
  Step(30);
  EXPECT_LT(ghost->transform().position().y, -1.0f);
  EXPECT_NEAR(enemy->transform().position().y, 0.0f, 1e-2f);
  // A change of the matrix applies to bodies already resting.
  LayerMask::IgnoreLayerCollision(kEnemy, kEnvironment);
  Step(30);
  EXPECT_LT(enemy->transform().position().y, -1.0f);
}

TEST_F(RigidbodyMotion, SwitchedOffObjectTakesNoPart) {
  SceneObject* ball = Ball("Ball", glm::vec3(0.0f, 10.0f, 0.0f), 0.5f);
  Body(ball);
  ball->SetActive(false);
  Step(5);
  // Compared exactly, since a body that takes no part must not be moved at all.
  EXPECT_EQ(ball->transform().position().y, 10.0f);
  EXPECT_FALSE(Physics::CheckSphere(glm::vec3(0.0f, 10.0f, 0.0f), 1.0f));
  ball->SetActive(true);
  // Asked before the next Step: the collider is back for queries as soon as the object is switched
  // on.
  EXPECT_TRUE(Physics::CheckSphere(glm::vec3(0.0f, 10.0f, 0.0f), 1.0f));
  Step();
  EXPECT_LT(ball->transform().position().y, 10.0f);
}

}  // namespace
}  // namespace eng::test
