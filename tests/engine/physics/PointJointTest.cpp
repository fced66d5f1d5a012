/*
 * Checks a joint that holds a body at a fixed point in the world, and the effect of impulses on
 * bodies. Hanging builds a ball whose joint is anchored at kPivot; the tests push it, rebuild it
 * or destroy parts of it, and measure its distance from the pivot. The parameterised test compares
 * velocity with impulse over mass, for impulses given before and after the first step.
 */
#include <glm/gtx/norm.hpp>

#include "PhysicsFixture.h"
#include "engine/core/Objects.h"
#include "engine/physics/PointJoint.h"

namespace eng::test {
namespace {

constexpr glm::vec3 kPivot{0.0f, 5.0f, 0.0f};
constexpr float kRope = 2.0f;

class PointJointTest : public PhysicsFixture {
 protected:
  // A ball hanging kRope below kPivot, its joint anchored at the pivot.
  SceneObject* Hanging(bool withJoint = true) {
    SceneObject* bag = Ball("Bag", kPivot - glm::vec3(0.0f, kRope, 0.0f), 0.3f);
    // Rotation must be free. The anchor is fixed in the ball's own frame, so the ball can only
    // swing by turning; with rotation frozen it would hang still.
    body = Body(bag, false);
    // The anchor is relative to the ball: its centre is at y = 3, and 2 above that is the pivot at
    // 5.
    if (withJoint) bag->AddComponent<PointJoint>()->anchor = glm::vec3(0.0f, kRope, 0.0f);
    return bag;
  }
  float FromPivot(SceneObject* o) { return glm::length(o->transform().position() - kPivot); }

  // Belongs to the ball built last; each call to Hanging replaces it.
  Rigidbody* body = nullptr;
};

TEST_F(PointJointTest, HeldBodySwingsAtRopeLengthAfterAnImpulse) {
  SceneObject* bag = Hanging();
  Step();
  body->AddImpulse(glm::vec3(3.0f, 0.0f, 0.0f));
  float highest = bag->transform().position().y;
  float farthest = 0.0f;
  bool cameBack = false;
  // 150 steps are 3 s. A small swing on a rope of 2 takes about 2.8 s for the full period, so the
  // ball passes the bottom again after roughly half of the loop.
  for (int i = 0; i < 150; ++i) {
    Step();
    EXPECT_NEAR(FromPivot(bag), kRope, 0.03f) << "step " << i;
    glm::vec3 p = bag->transform().position();
    highest = std::max(highest, p.y);
    farthest = std::max(farthest, p.x);
    // A negative x counts only after the ball has been out past 0.5, so jitter around the start
    // isn't taken for a swing back.
    if (farthest > 0.5f && p.x < 0.0f) cameBack = true;
  }
  EXPECT_GT(farthest, 0.5f);
  EXPECT_GT(highest, kPivot.y - kRope + 0.1f);
  EXPECT_TRUE(cameBack) << "a pendulum swings back through the bottom";
}

TEST_F(PointJointTest, WithoutJointTheBodyFalls) {
  SceneObject* bag = Hanging(false);
  Step(50);
  EXPECT_LT(bag->transform().position().y, kPivot.y - kRope - 1.0f);
}

TEST_F(PointJointTest, PivotStaysWhenTheBodyIsRebuilt) {
  SceneObject* bag = Hanging();
  Step();
  body->AddImpulse(glm::vec3(2.0f, 0.0f, 1.0f));
  Step(10);
  body->SetMass(4.0f);  // rebuilds the Bullet body mid-swing
  for (int i = 0; i < 60; ++i) {
    Step();
    // Measured from the original pivot, so a joint that took a new pivot from the swung position
    // would fail here.
    EXPECT_NEAR(FromPivot(bag), kRope, 0.03f) << "step " << i;
  }
}

TEST_F(PointJointTest, RemovingTheJointOrTheBodyLetsGoSafely) {
  SceneObject* bag = Hanging();
  Step(5);
  // Only the joint goes; the ball stays in the scene and falls freely.
  Destroy(bag->GetComponent<PointJoint>());
  Step(50);
  EXPECT_LT(bag->transform().position().y, kPivot.y - kRope - 1.0f);

  // The first ball has dropped more than 1 unit by now, so the second one hangs at the same place
  // without touching it.
  SceneObject* other = Hanging();
  Step(5);
  Destroy(other);
  Step(5);  // no constraint is left on a freed body
}

struct ImpulseCase {
  float mass;
  glm::vec3 impulse;
  bool beforeBuild;
};

class ImpulseTest : public PhysicsFixture, public testing::WithParamInterface<ImpulseCase> {};

TEST_P(ImpulseTest, ChangesVelocityByImpulseOverMass) {
  const ImpulseCase& c = GetParam();
  // Without this, gravity would add about 0.2 to the velocity in each step and hide the result of
  // the impulse.
  world.SetGravity(glm::vec3(0.0f));
  SceneObject* ball = Ball("Ball", glm::vec3(0.0f, 3.0f, 0.0f), 0.5f);
  Rigidbody* rb = Body(ball);
  rb->SetMass(c.mass);
  // When this step is skipped, the impulse arrives before the world has stepped with the body and
  // must be kept until it does.
  if (!c.beforeBuild) Step();
  rb->AddImpulse(c.impulse);
  Step();
  // For example, (0, 8, -4) on mass 4 gives (0, 2, -1).
  glm::vec3 expected = c.impulse / c.mass;
  EXPECT_NEAR(glm::distance(rb->velocity(), expected), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImpulseTest,
                         testing::Values(ImpulseCase{1.0f, {2.0f, 0.0f, 0.0f}, false},
                                         ImpulseCase{4.0f, {0.0f, 8.0f, -4.0f}, false},
                                         ImpulseCase{2.0f, {1.0f, 0.0f, 0.0f}, true}),
                         [](const auto& info) {
                           // Test names must be unique and may hold only letters, digits and
                           // underscores, so the mass is cut to a whole number. The results are
                           // BuiltMass1, BuiltMass4 and BeforeBuildMass2; a new case with the same
                           // flag and whole mass would clash.
                           return std::string(info.param.beforeBuild ? "BeforeBuild" : "Built") +
                                  "Mass" + std::to_string(static_cast<int>(info.param.mass));
                         });

TEST_F(PhysicsFixture, ImpulseOffCentreTurnsTheBody) {
  world.SetGravity(glm::vec3(0.0f));
  SceneObject* box = Box("Box", glm::vec3(0.0f, 3.0f, 0.0f), glm::vec3(1.0f));
  Rigidbody* rb = Body(box, false);
  Step();
  // The push lands on the top face, 0.5 above the centre. The sideways velocity is the same as for
  // a centred push, and the offset adds spin.
  rb->AddImpulseAtPosition(glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.0f, 3.5f, 0.0f));
  Step();
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
  EXPECT_GT(glm::length(rb->angularVelocity()), 0.1f);
}

}  // namespace
}  // namespace eng::test
