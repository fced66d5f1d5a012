/*
 * Checks a blob shadow against a real physics world: it lies on the ground below the bone it
 * follows, shrinks as the bone rises and vanishes when no ground is found. Each test moves the
 * bone and runs one frame before it reads the shadow's position or scale.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameFixture.h"
#include "game/presentation/SimpleBlobShadow.h"

namespace {

using game::SimpleBlobShadow;

class SimpleBlobShadowTest : public game_testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    eng::LayerMask::RestoreDefaults();
    engine->AddSystem<eng::PhysicsWorld>();
    ground = Create("Mat");
    ground->layer = eng::LayerMask::NameToLayer("Environment");
    // The box is 1 high and centred at -0.5, so its top is at y = 0; it reaches 10 units from the
    // origin along x and z.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<eng::BoxCollider>()->SetSize({20, 1, 20});
    bone = Create("Hips");
    shadow = Create("Shadow")->AddComponent<SimpleBlobShadow>();
    shadow->FollowBone = bone;
    shadow->GroundLayerMask = eng::LayerMask::GetMask("Environment");
  }
  eng::SceneObject* ground = nullptr;
  eng::SceneObject* bone = nullptr;
  SimpleBlobShadow* shadow = nullptr;
};

TEST_F(SimpleBlobShadowTest, SitsOnTheGroundUnderTheBoneAndShrinksWithHeight) {
  bone->transform().SetPosition({2, 1, 3});
  Step();
  glm::vec3 p = shadow->transform().position();
  EXPECT_NEAR(p.x, 2.0f, 1e-4f);
  EXPECT_NEAR(p.y, 0.02f, 1e-3f);
  EXPECT_NEAR(p.z, 3.0f, 1e-4f);
  const float low = shadow->transform().localScale().x;
  // The bone is 1 above the mat, so the scale is 1 - 1 * 0.2 = 0.8.
  EXPECT_NEAR(low, 1.0f - 1.0f * 0.2f, 1e-3f);
  bone->transform().SetPosition({2, 3, 3});
  Step();
  EXPECT_LT(shadow->transform().localScale().x, low);
}

TEST_F(SimpleBlobShadowTest, HiddenWithNoGroundWithinReach) {
  // x = 50 is far past the mat's edge at 10.
  bone->transform().SetPosition({50, 1, 0});
  Step();
  EXPECT_EQ(shadow->transform().localScale(), glm::vec3(0.0f));
  // Back over the mat, but 20 up, which is beyond the shadow's reach.
  bone->transform().SetPosition({0, 20, 0});
  Step();
  EXPECT_EQ(shadow->transform().localScale(), glm::vec3(0.0f));
}

}  // namespace
