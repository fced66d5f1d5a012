/*
 * Checks how a camera rig follows a tagged player. The first frame finds the target and puts the
 * rig straight at its goal; later frames close part of the remaining gap, limit X, add the offset
 * and set the view rotation. Tests therefore set positions and limits before the first step, and
 * use a second step when they want to see the limits or the rotation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameFixture.h"
#include "game/presentation/CameraFollow.h"

namespace {

using game::CameraFollow;

class CameraFollowTest : public game_testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    player = Create("Player");
    player->tag = "Player";
    rig = Create("GameCamera");
    // No step here: the first frame is special, and each test has to prepare the scene before it
    // runs.
    follow = rig->AddComponent<CameraFollow>();
  }
  // Wide limits, so that only the damping shows.
  void Unbounded() {
    // MinLeft is the upper limit of X and MaxRight the lower one, whatever the names suggest.
    follow->MinLeft = 1000.0f;
    follow->MaxRight = -1000.0f;
  }
  glm::vec3 rigPosition() { return rig->transform().position(); }

  eng::SceneObject* player = nullptr;
  eng::SceneObject* rig = nullptr;
  CameraFollow* follow = nullptr;
};

TEST_F(CameraFollowTest, BothBoundsAtZeroKeepTheCameraAtXZero) {
  for (float x : {5.0f, -5.0f, 0.3f}) {
    player->transform().SetPosition({x, 0, 0});
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(rigPosition().x, 0.0f) << "target x " << x;
  }
}

TEST_F(CameraFollowTest, FirstFramePlacesTheRigAtTheGoalWithoutLimitOrOffset) {
  follow->AdditionalOffset = {0, 1, 0};
  player->transform().SetPosition({2, 3, 4});
  Step();
  EXPECT_EQ(follow->target.get(), player);
  // The default height offset is -5 and the default distance 5. X is still 2 although both limits
  // are 0, and the offset of 1 is not in Y yet.
  EXPECT_EQ(rigPosition(), glm::vec3(2, 3 - 5, 4 + 5));
  EXPECT_EQ(rig->transform().rotation(), glm::quat(1, 0, 0, 0));
  Step();
  EXPECT_FLOAT_EQ(rigPosition().x, 0.0f);  // both limits at 0 from now on
  EXPECT_FLOAT_EQ(rigPosition().y, -2.0f + 1.0f);
}

TEST_F(CameraFollowTest, WithoutFollowZAxisTheDepthIsAnAbsoluteCoordinate) {
  Unbounded();
  follow->distanceToTarget = 7.0f;
  player->transform().SetPosition({0, 0, 10});
  Step(3);
  // The first frame puts Z at 10 + 7 = 17. Damping would still be near 16 after three frames, so
  // in this mode the depth is set outright.
  EXPECT_FLOAT_EQ(rigPosition().z, 7.0f);
}

TEST_F(CameraFollowTest, WithFollowZAxisTheDepthFollowsTheTarget) {
  Unbounded();
  follow->FollowZAxis = true;
  player->transform().SetPosition({0, 0, 10});
  Step(2);
  EXPECT_FLOAT_EQ(rigPosition().z, 15.0f);
  player->transform().SetPosition({0, 0, 20});
  Step();
  const float k = 3.0f / 60.0f;
  // A frame closes 3/60 of the gap: from 15 towards 25 that is 0.5, giving 15.5.
  EXPECT_NEAR(rigPosition().z, 15.0f + (25.0f - 15.0f) * k, 1e-4f);
}

TEST_F(CameraFollowTest, AHugeFrameTimeJumpsStraightToTheGoal) {
  Unbounded();
  follow->FollowZAxis = true;
  Step();
  player->transform().SetPosition({7, 2, 9});
  engine->Frame(10.0f);
  // Three times the raw frame time would be 30 gaps, so the step has to stop at one whole gap
  // instead of overshooting.
  EXPECT_NEAR(rigPosition().x, 7.0f, 1e-5f);
  EXPECT_NEAR(rigPosition().y, 2.0f - 5.0f, 1e-5f);
  EXPECT_NEAR(rigPosition().z, 9.0f + 5.0f, 1e-5f);
}

TEST_F(CameraFollowTest, OffsetIsAddedAfterDampingEveryFrame) {
  Unbounded();
  Step();
  follow->AdditionalOffset = {0, 1, 0};
  Step();
  EXPECT_FLOAT_EQ(rigPosition().y, -5.0f + 1.0f);
  Step();
  // The next frame damps from a position that already holds the offset.
  const float k = 3.0f / 60.0f;
  // From -4, damping towards -5 gives -4.05, and adding the offset gives -3.05, so an offset that
  // is kept on lifts the rig further.
  EXPECT_NEAR(rigPosition().y, (-4.0f + (-5.0f - -4.0f) * k) + 1.0f, 1e-5f);
}

TEST_F(CameraFollowTest, ViewRotationIsTheNormalisedQuaternion) {
  Step(2);
  glm::quat q = rig->transform().rotation();
  // GLM takes w first, so this is a half turn about the axis (0, 180, 10); the numbers are
  // quaternion parts, not degrees. The axis leans by atan(10/180) and the view tilts by twice
  // that, about 6.36 degrees.
  glm::quat expected = glm::normalize(glm::quat(0.0f, 0.0f, 180.0f, 10.0f));
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-6f);
  glm::vec3 forward = rig->transform().forward();
  const float tilt = glm::degrees(std::asin(forward.y));
  EXPECT_NEAR(tilt, glm::degrees(2.0f * std::atan(10.0f / 180.0f)), 1e-3f);
  EXPECT_LT(forward.z, 0.0f);
  EXPECT_NEAR(tilt, 6.36f, 0.01f);
}

struct BoundCase {
  float lower, upper, targetX, expected;
};

class CameraBoundsTest : public CameraFollowTest, public testing::WithParamInterface<BoundCase> {};

TEST_P(CameraBoundsTest, ClampsXBetweenTheBounds) {
  const BoundCase& c = GetParam();
  follow->MaxRight = c.lower;
  follow->MinLeft = c.upper;
  player->transform().SetPosition({c.targetX, 0, 0});
  Step(2);
  EXPECT_FLOAT_EQ(rigPosition().x, c.expected);
}

// The lower limit is tested first. With 5 and 0 crossed, a target at 2 is below 5 and gives 5,
// while 7 passes that test but is above 0 and gives 0.
INSTANTIATE_TEST_SUITE_P(Bounds, CameraBoundsTest,
                         testing::Values(BoundCase{-10, 10, 4, 4}, BoundCase{-10, 10, -12, -10},
                                         BoundCase{-10, 10, 12, 10},
                                         // Crossed bounds: never between them.
                                         BoundCase{5, 0, 2, 5}, BoundCase{5, 0, 7, 0}));

TEST_F(CameraFollowTest, TheWaveAreaHoldsTheCameraBackOnlyWhileOneIsSet) {
  follow->MinLeft = 100.0f;
  follow->MaxRight = -100.0f;
  eng::SceneObject* area = Create("WaveArea");
  area->transform().SetPosition({3, 0, 0});
  follow->CurrentAreaCollider = area->AddComponent<eng::BoxCollider>();
  follow->AreaColliderViewOffset = 1.0f;
  follow->UseWaveAreaCollider = true;
  player->transform().SetPosition({-20, 0, 0});
  Step(2);
  // The area's X of 3 plus the view offset of 1 replaces the lower limit of -100.
  EXPECT_FLOAT_EQ(rigPosition().x, 4.0f);

  follow->CurrentAreaCollider = nullptr;
  // One long frame covers the whole way, so the released limit shows without waiting for the
  // damping.
  engine->Frame(10.0f);
  EXPECT_FALSE(follow->UseWaveAreaCollider);
  EXPECT_NEAR(rigPosition().x, -20.0f, 1e-4f);
}

TEST_F(CameraFollowTest, SetPlayerAsTargetKeepsTheTargetWhenNoPlayerExists) {
  eng::SceneObject* dummy = Create("Dummy");
  follow->target = dummy;
  player->tag = "Untagged";
  follow->SetPlayerAsTarget();
  EXPECT_EQ(follow->target.get(), dummy);
  player->tag = "Player";
  follow->SetPlayerAsTarget();
  EXPECT_EQ(follow->target.get(), player);
}

TEST_F(CameraFollowTest, NoPlayerOrAGoneTargetLeavesTheCameraStill) {
  player->tag = "Untagged";
  rig->transform().SetPosition({1, 2, 3});
  StepSeconds(0.5);
  EXPECT_FALSE(follow->target);
  EXPECT_EQ(rigPosition(), glm::vec3(1, 2, 3));

  player->tag = "Player";
  follow->SetPlayerAsTarget();
  Unbounded();
  Step();
  eng::Destroy(player);
  Step();
  // Sampled after the frame that follows Destroy, so only movement without a target would show.
  glm::vec3 still = rigPosition();
  StepSeconds(0.5);
  EXPECT_EQ(rigPosition(), still);
}

}  // namespace
