/*
 * Checks how Camera maps world points to pixels and back, which boxes its frustum holds, and which
 * camera counts as the main one. The geometry tests share a camera 8 units from the origin,
 * looking at it, with a 1280x720 picture unless a test sets another size, so the origin lands on
 * (640, 360). Cameras are made as components of objects in the engine's active scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Bounds.h"

#include "engine/core/Engine.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace eng {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }

  // The scene's object holds the camera, so the pointer is only borrowed. The default tag keeps it
  // from counting as a tagged main camera.
  Camera* AddCamera(const std::string& name, const std::string& tag = "Untagged") {
    SceneObject* object = engine_.activeScene().CreateObject(name);
    object->tag = tag;
    return object->AddComponent<Camera>();
  }

  // At z = +8 turned about Y to face the origin, as the fight's camera is.
  Camera* FightCamera() {
    Camera* camera = AddCamera("Main Camera", "MainCamera");
    camera->transform().SetPosition({0.0f, 0.0f, 8.0f});
    // An unturned camera looks along +z; half a turn about Y points it at -z, which also puts
    // world -x on its right.
    camera->transform().SetRotation(Rotation::Euler(0.0f, 180.0f, 0.0f));
    return camera;
  }

  Engine engine_;
};

// The z of the result is the distance along the view in world units: 8 for the origin, and
// negative for a point at z = 10, which is 2 units behind the camera.
TEST_F(CameraTest, FacingMinusZPutsWorldMinusXOnTheRight) {
  Camera* camera = FightCamera();
  glm::vec3 centre = camera->WorldToScreenPoint(glm::vec3(0.0f));
  EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
  EXPECT_NEAR(centre.z, 8.0f, 1e-4f);
  EXPECT_GT(camera->WorldToScreenPoint({-1.0f, 0.0f, 0.0f}).x, 640.0f);
  EXPECT_LT(camera->WorldToScreenPoint({1.0f, 0.0f, 0.0f}).x, 640.0f);
  EXPECT_LT(camera->WorldToScreenPoint({0.0f, 1.0f, 0.0f}).y, 360.0f) << "screen y grows down";
  EXPECT_LT(camera->WorldToScreenPoint({0.0f, 0.0f, 10.0f}).z, 0.0f) << "behind the camera";
}

TEST_F(CameraTest, FieldOfViewIsVerticalAndAspectFollowsThePixelSize) {
  Camera* camera = FightCamera();
  camera->fieldOfView = 90.0f;
  camera->SetPixelSize(1920, 1080);
  // At distance 8 a 90-degree view spans 8 units up and down from the centre.
  EXPECT_NEAR(camera->WorldToScreenPoint({0.0f, 8.0f, 0.0f}).y, 0.0f, 1e-2f);
  // The half width is the half height times the aspect, 8 * 16 / 9 = 14.2 units, which must land
  // on the right edge at 1920.
  EXPECT_NEAR(camera->WorldToScreenPoint({-8.0f * 16.0f / 9.0f, 0.0f, 0.0f}).x, 1920.0f, 1e-1f);
}

TEST_F(CameraTest, ScreenPointRaysPassThroughWhatTheyProject) {
  Camera* camera = FightCamera();
  camera->transform().SetPosition({1.0f, 2.0f, 8.0f});
  Ray centre = camera->ScreenPointToRay({640.0f, 360.0f});
  EXPECT_NEAR(glm::distance(centre.direction, camera->transform().forward()), 0.0f, 1e-4f);
  // Rays start on the near plane, not at the camera itself.
  EXPECT_NEAR(glm::distance(centre.origin, camera->transform().position()), camera->nearClipPlane,
              1e-3f);
  for (glm::vec3 point : {glm::vec3(0.0f), glm::vec3(-3.0f, 1.0f, -2.0f), glm::vec3(2, -1, 4)}) {
    glm::vec3 screen = camera->WorldToScreenPoint(point);
    Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
    // The foot of the perpendicular from the point to the ray, which needs a direction of length
    // 1. If the ray passes through the point, the two coincide.
    glm::vec3 closest = ray.GetPoint(glm::dot(point - ray.origin, ray.direction));
    EXPECT_NEAR(glm::distance(closest, point), 0.0f, 1e-3f) << point.x << "," << point.y;
  }
}

TEST_F(CameraTest, FrustumHoldsWhatTheCameraSees) {
  Camera* camera = FightCamera();
  const Frustum::Planes frustum = camera->frustumPlanes();
  struct Case {
    glm::vec3 center;
    float edge;
    bool inside;
  };
  // A box counts as inside as soon as part of it is: the one at -8.5 has its centre beyond the
  // edge at 8.2 but reaches back over it, while the one at -10 lies wholly outside.
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f}, 0.5f, true},       // in front
      {{0.0f, 0.0f, 12.0f}, 0.5f, false},     // behind
      {{0.0f, 0.0f, -2000.0f}, 0.5f, false},  // past the far plane
      {{-10.0f, 0.0f, 0.0f}, 0.5f, false},    // off the right edge (at 8.2)
      {{-8.5f, 0.0f, 0.0f}, 1.0f, true},      // crossing the right edge
      {{0.0f, 0.0f, 7.8f}, 0.1f, false},      // nearer than the near plane
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Frustum::TestPlanesAABB(frustum, Bounds(c.center, glm::vec3(c.edge))), c.inside)
        << c.center.x << "," << c.center.y << "," << c.center.z;
  }
}

// An untagged camera serves only while no tagged one is enabled, and between two tagged ones the
// first added wins.
TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraElseTheFirstEnabled) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* plain = AddCamera("Cutscene");
  EXPECT_EQ(Camera::main(), plain);
  Camera* tagged = AddCamera("Game", "MainCamera");
  Camera* second = AddCamera("Game 2", "MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // Switching off the whole object takes its camera out of the running just as disabling the
  // component does.
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), plain);
  plain->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // The three cameras still exist, but the list holds enabled ones only.
  EXPECT_TRUE(Camera::allCameras().empty());
}

}  // namespace
}  // namespace eng
