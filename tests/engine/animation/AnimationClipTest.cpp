#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Rotation.h"

namespace eng {
namespace {

// A joint's rotation between two keys is glm's slerp to the bit, whichever
// way round the sphere the keys lie, and a plain mix for nearly equal keys;
// keys may be added out of order.
TEST(AnimationClipTest, RotationBetweenKeysIsTheSlerpOfThem) {
  const struct {
    const char* what;
    glm::vec3 from;  // degrees
    glm::vec3 to;
  } cases[] = {
      {"a swing", {0, 0, 0}, {-70, 10, 5}},
      {"the long way round", {0, 10, 0}, {0, 200, 0}},
      {"a twitch", {5, 0, 0}, {5.0001f, 0, 0}},
  };
  for (const auto& c : cases) {
    AnimationClip clip("Swing", 1.0f);
    clip.RotationEuler("Arm", 0.8f, c.to).RotationEuler("Arm", 0.2f, c.from);
    const JointTrack& track = clip.jointTracks().front();
    const glm::quat a = track.rotations.front().value;
    const glm::quat b = track.rotations.back().value;
    for (float t : {0.0f, 0.2f, 0.35f, 0.5f, 0.79f, 0.8f, 1.0f}) {
      const float f = (t - 0.2f) / (0.8f - 0.2f);
      const glm::quat want = t <= 0.2f ? a : t >= 0.8f ? b : glm::slerp(a, b, f);
      const glm::quat got = track.SampleRotation(t);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(got[i], want[i]) << c.what << " at " << t;
    }
  }
}

}  // namespace
}  // namespace eng
