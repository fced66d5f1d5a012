/*
 * Checks how a shake moves a camera's local position around its rest at zero. The fixture parents
 * the camera to a rig and gives the shake simple curves; the tests call Shake, step frames, and
 * read the position or the number of running routines. Each call writes its first sample at once,
 * so several tests look at the position before any step.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Prefs.h"
#include "game/GameFixture.h"
#include "game/input/ControlSettings.h"
#include "game/presentation/CamShake.h"

namespace {

using eng::AnimationCurve;
using game::CamShake;

class CamShakeTest : public game_testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    camera = Create("Main Camera", Create("GameCamera"));
    shake = camera->AddComponent<CamShake>();
    shake->camShakeX = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Y and Z are never zero, so a running shake can't pass through the rest position.
    // FramesShaking relies on this, since X starts at zero.
    shake->camShakeY = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    shake->camShakeZ = AnimationCurve::Constant(0.0f, 1.0f, -0.5f);
    Step();
  }
  glm::vec3 local() { return camera->transform().localPosition(); }
  // Frames during which the camera is away from its rest.
  int FramesShaking() {
    int frames = 0;
    // The cap ends the loop if the camera never comes back to rest.
    while (local() != glm::vec3(0.0f) && frames < 10000) {
      Step();
      ++frames;
    }
    return frames;
  }

  eng::SceneObject* camera = nullptr;
  CamShake* shake = nullptr;
};

TEST_F(CamShakeTest, FollowsTheCurvesExactlyWhenNotRandomized) {
  shake->multiplier = 2.0f;
  shake->Shake(0.5f);
  float t = 0.0f;
  for (int frame = 0; frame < 5; ++frame) {
    // Multiplier 2.0 times strength 0.5 gives a scale of 1, so the raw curve values show.
    EXPECT_NEAR(local().x, t * 1.0f, 1e-5f) << frame;
    EXPECT_FLOAT_EQ(local().y, 1.0f);
    EXPECT_FLOAT_EQ(local().z, -0.5f);
    t += (1.0f / 60.0f) / shake->time;
    Step();
  }
}

TEST_F(CamShakeTest, ANewShakeRunsBesideTheOneAlreadyGoing) {
  auto& routines = engine->routines();
  const std::size_t before = routines.count();
  shake->Shake(1.0f);  // 0.25 s at the default time
  StepSeconds(0.1);
  shake->Shake(1.0f);
  EXPECT_EQ(routines.count(), before + 2);
  // At 0.3 s the first shake (0 to 0.25 s) is over and the second (0.1 to 0.35 s) still moves the
  // camera.
  StepSeconds(0.2);
  EXPECT_EQ(routines.count(), before + 1);  // the first ended on its own
  EXPECT_NE(local(), glm::vec3(0.0f));
  StepSeconds(0.2);
  EXPECT_EQ(routines.count(), before);
  EXPECT_EQ(local(), glm::vec3(0.0f));
}

class ShakeLengthTest : public CamShakeTest, public testing::WithParamInterface<float> {};

TEST_P(ShakeLengthTest, LastsAboutTimeSquaredSeconds) {
  const float time = GetParam();
  shake->time = time;
  shake->Shake(1.0f);
  const float seconds = static_cast<float>(FramesShaking()) / 60.0f;
  // Curve time advances by frame time divided by time, and runs up to time itself. At 0.5 each
  // frame adds 1/30, so 15 frames, or 0.25 s, reach 0.5.
  EXPECT_NEAR(seconds, time * time, 1.5f / 60.0f) << "time " << time;
}

INSTANTIATE_TEST_SUITE_P(Times, ShakeLengthTest, testing::Values(0.5f, 1.0f, 1.5f));

TEST_F(CamShakeTest, ATimeOfZeroOrLessMovesNothingAndResetsAtOnce) {
  for (float time : {0.0f, -1.0f}) {
    shake->time = time;
    // Moved off rest first, so the reset is visible; with no step after Shake, it must happen
    // inside the call.
    camera->transform().SetLocalPosition({1, 1, 1});
    shake->Shake(1.0f);
    EXPECT_EQ(local(), glm::vec3(0.0f)) << time;
  }
}

TEST_F(CamShakeTest, RandomizedShakesMirrorEachAxisIndependently) {
  shake->randomize = true;
  shake->time = 0.1f;
  int negative[3] = {0, 0, 0};
  int mixed = 0;
  const int kShakes = 200;
  for (int i = 0; i < kShakes; ++i) {
    shake->Shake(1.0f);
    glm::vec3 p = local();
    negative[1] += p.y < 0.0f;
    negative[2] += p.z > 0.0f;  // the Z curve itself is negative
    mixed += (p.y < 0.0f) != (p.z > 0.0f);
    Step(FramesShaking() + 1);
  }
  // X is left out because its curve is zero at the first sample, where a mirrored sign can't be
  // seen.
  for (int axis : {1, 2}) {
    EXPECT_GT(negative[axis], kShakes / 4) << axis;
    EXPECT_LT(negative[axis], kShakes * 3 / 4) << axis;
  }
  // One sign shared by both axes would leave this count at zero.
  EXPECT_GT(mixed, kShakes / 4);
}

TEST_F(CamShakeTest, ThePlayersReducedShakeLeavesTheCameraAtRest) {
  eng::Prefs::Close();
  game::ControlSettings::SetReduceShakeAndFlashes(true);
  shake->Shake(1.0f);
  Step();
  EXPECT_EQ(FramesShaking(), 0);
  EXPECT_EQ(local(), glm::vec3(0.0f));
  game::ControlSettings::SetReduceShakeAndFlashes(false);
  shake->Shake(1.0f);
  Step();
  EXPECT_GT(FramesShaking(), 0) << "switched back, it shakes again";
  eng::Prefs::Close();
}

}  // namespace
