#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Rotation.h"
#include "engine/core/Frustum.h"

namespace eng {
namespace {

constexpr float kFov = 60.0f;
constexpr float kAspect = 16.0f / 9.0f;
constexpr float kNear = 0.3f;
constexpr float kFar = 100.0f;

struct BoxCase {
  const char* name;
  glm::vec3 centre;  // in the camera's frame: +Z ahead, +X right, +Y up
  glm::vec3 size;
  bool inside;
};

// Half the view's width at distance 10 ahead.
const float kHalfWidthAt10 = std::tan(glm::radians(kFov * 0.5f)) * 10.0f * kAspect;

const std::vector<BoxCase> kCases = {
    {"ahead", {0, 0, 10}, {1, 1, 1}, true},
    {"behind", {0, 0, -10}, {1, 1, 1}, false},
    {"crossing the right edge", {kHalfWidthAt10 + 0.4f, 0, 10}, {1, 1, 1}, true},
    // The view widens with depth: the box's far side must clear it too.
    {"just past the right edge", {kHalfWidthAt10 * 1.05f + 0.55f, 0, 10}, {1, 1, 1}, false},
    {"crossing the left edge", {-kHalfWidthAt10 - 0.4f, 0, 10}, {1, 1, 1}, true},
    {"above the view", {0, 9.0f, 10}, {1, 1, 1}, false},
    {"crossing the near plane", {0, 0, 0.2f}, {0.4f, 0.4f, 0.4f}, true},
    {"between camera and near plane", {0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}, false},
    {"crossing the far plane", {0, 0, 100.2f}, {1, 1, 1}, true},
    {"beyond the far plane", {0, 0, 101.0f}, {1, 1, 1}, false},
    {"around the camera", {0, 0, 0}, {4, 4, 4}, true},
};

void ExpectCases(const glm::vec3& cameraPosition, const glm::quat& cameraRotation) {
  Frustum::Planes planes =
      Frustum::CalculateFrustumPlanes(cameraPosition, cameraRotation, kFov, kAspect, kNear, kFar);
  for (const BoxCase& c : kCases) {
    Bounds box(cameraPosition + cameraRotation * c.centre, c.size);
    EXPECT_EQ(Frustum::TestPlanesAABB(planes, box), c.inside) << c.name;
  }
}

TEST(Frustum, CameraLookingAlongZ) {
  ExpectCases(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
}

TEST(Frustum, CameraTurnedToLookAlongMinusZ) {
  // The fight's camera looks down world -Z from in front of the ring.
  ExpectCases(glm::vec3(2.0f, 1.0f, 5.0f), Rotation::Euler(0.0f, 180.0f, 0.0f));
}

TEST(Frustum, PlanesFaceInwardsAndMatchTheMatrixOnes) {
  glm::vec3 position(1.0f, 2.0f, 3.0f);
  glm::quat rotation = Rotation::Euler(10.0f, 30.0f, 0.0f);
  Frustum::Planes fromCamera =
      Frustum::CalculateFrustumPlanes(position, rotation, kFov, kAspect, kNear, kFar);
  glm::mat4 viewProjection = Frustum::ProjectionMatrix(kFov, kAspect, kNear, kFar) *
                             Frustum::ViewMatrix(position, rotation);
  Frustum::Planes fromMatrix = Frustum::CalculateFrustumPlanes(viewProjection);
  glm::vec3 ahead = position + rotation * glm::vec3(0.0f, 0.0f, 5.0f);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(glm::length(fromCamera[i].normal), 1.0f, 1e-5f) << i;
    EXPECT_GT(fromCamera[i].GetDistanceToPoint(ahead), 0.0f) << i;
    EXPECT_NEAR(glm::distance(fromCamera[i].normal, fromMatrix[i].normal), 0.0f, 1e-6f) << i;
  }
  // Near and far planes lie at their distances along the view.
  EXPECT_NEAR(fromCamera[4].GetDistanceToPoint(position), -kNear, 1e-4f);
  EXPECT_NEAR(fromCamera[5].GetDistanceToPoint(position), kFar, 1e-2f);
}

}  // namespace
}  // namespace eng
