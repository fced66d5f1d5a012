#include <gtest/gtest.h>

#include "GlContextFixture.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshBatches.h"
#include "engine/render/RenderSettings.h"

namespace eng::test {
namespace {

// A red box skinned wholly to joint 1 of two, its bind poses those of joints
// resting at the renderer's origin.
std::shared_ptr<Mesh> SkinnedBox() {
  std::shared_ptr<Mesh> mesh = Mesh::Box(glm::vec3(0.6f));
  mesh->colors.assign(mesh->positions.size(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  mesh->joints.assign(mesh->positions.size(), glm::u8vec4(1, 0, 0, 0));
  mesh->weights.assign(mesh->positions.size(), glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
  mesh->bindPoses.assign(2, glm::mat4(1.0f));
  mesh->skinReach = 0.55f;
  return mesh;
}

class SkinnedMeshTest : public GlContextFixture {
 protected:
  MeshRenderer* AddSkinned(SceneObject*& hand) {
    MeshRenderer* renderer = AddMesh("Body", SkinnedBox(), glm::vec3(0.0f));
    SceneObject* root = renderer->gameObject();
    SceneObject* arm = engine_->activeScene().CreateObject("Arm", &root->transform());
    hand = engine_->activeScene().CreateObject("Hand", &arm->transform());
    renderer->joints = {Ref<SceneObject>(arm), Ref<SceneObject>(hand)};
    return renderer;
  }
};

// The shader poses the mesh by its joint: the box is drawn where the hand
// joint went, in the mesh's own vertex colour, and nowhere near the renderer.
TEST_P(SkinnedMeshTest, TheMeshIsDrawnWhereItsJointIsInItsVertexColours) {
  RenderSettings::Active() = RenderSettings{};
  Camera* camera = AddCamera({0.0f, 0.0f, -6.0f});
  SceneObject* hand = nullptr;
  AddSkinned(hand);
  hand->transform().SetLocalPosition({1.5f, 0.5f, 0.0f});
  Texture picture = DrawFrame();

  const glm::ivec4 atHand = PixelAt(picture, camera->WorldToScreenPoint({1.5f, 0.5f, -0.3f}));
  EXPECT_GT(atHand.r, 40);
  EXPECT_LT(atHand.g, 10);
  EXPECT_LT(atHand.b, 10);
  EXPECT_EQ(PixelAt(picture, camera->WorldToScreenPoint(glm::vec3(0.0f))), Byte(kClear));
  EXPECT_EQ(renderer_->stats().meshesDrawn, 1);
}

// Turning the hand turns the box with it; bounds follow the joints, so a mesh
// posed away from its object's place is not culled.
TEST_P(SkinnedMeshTest, BoundsFollowTheJointsAndTheMeshTurnsWithThem) {
  Camera* camera = AddCamera({0.0f, 0.0f, -6.0f});
  SceneObject* hand = nullptr;
  MeshRenderer* renderer = AddSkinned(hand);
  renderer->gameObject()->transform().SetPosition({-40.0f, 0.0f, 0.0f});  // far off screen
  hand->transform().SetPosition({0.0f, 0.0f, 0.0f});
  hand->transform().SetRotation(Rotation::Euler(0, 0, 45));
  glm::vec3 centre, extents;
  ASSERT_TRUE(renderer->SkinBounds(centre, extents));
  EXPECT_NEAR(extents.y, 0.55f, 1e-4f);
  Texture picture = DrawFrame();
  // A corner turned by 45 degrees reaches along X past the unturned half-size.
  EXPECT_NE(PixelAt(picture, camera->WorldToScreenPoint({0.0f, 0.39f, -0.3f})), Byte(kClear));
  EXPECT_EQ(PixelAt(picture, camera->WorldToScreenPoint({0.27f, 0.27f, -0.3f})), Byte(kClear));
  EXPECT_EQ(renderer_->stats().meshesDrawn, 1);
  EXPECT_EQ(renderer_->stats().meshesCulled, 0);
}

INSTANTIATE_TEST_SUITE_P(Apis, SkinnedMeshTest, testing::Values(GlApi::Core33, GlApi::Es30),
                         [](const auto& info) { return info.param == GlApi::Es30 ? "Es30" : "Core33"; });

}  // namespace
}  // namespace eng::test
