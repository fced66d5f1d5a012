/*
 * Builds one fighter figure over a mat and checks the shadow object that hangs under it, then the
 * figure's own skin material. SetUp adds physics and the mat, the test places the figure before
 * building it, and one step runs before anything is read. The expected opacity and specular come
 * from the shipped hall data, so retuning that data does not break the test.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameFixture.h"
#include "game/content/FighterFigure.h"
#include "game/content/FighterLook.h"
#include "game/content/HallData.h"

namespace {

class FighterShadowTest : public game_testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    eng::LayerMask::RestoreDefaults();
    engine->AddSystem<eng::PhysicsWorld>();
    eng::SceneObject* mat = Create("Mat");
    mat->layer = eng::LayerMask::NameToLayer("Environment");
    // The box is 1 high and centred at y = -0.5, so its top lies at y = 0, the height the shadow
    // is measured from.
    mat->transform().SetPosition({0, -0.5f, 0});
    mat->AddComponent<eng::BoxCollider>()->SetSize({20, 1, 20});
  }

  // Walks one level of transforms only, so a deeper match is not found, and gives null when no
  // direct child has the name.
  eng::SceneObject* Child(eng::SceneObject& parent, const std::string& name) {
    for (eng::Transform* child : parent.transform().children()) {
      if (child->gameObject()->name == name) return child->gameObject();
    }
    return nullptr;
  }
};

// A built figure lays a soft shadow on the mat under its pelvis, laid over
// the mat rather than hiding it, and its skin catches the rigs' light.
TEST_F(FighterShadowTest, AFigureCastsItsShadowOnTheMatUnderItsPelvis) {
  const game::HallData& hall = game::HallData::Shipped();
  eng::SceneObject* figure = Create("Figure");
  figure->transform().SetPosition({1.5f, 0.0f, -0.5f});
  game::FighterFigure::Build(*figure, game::FighterLook{});
  Step();

  eng::SceneObject* shadow = Child(*figure, "Shadow");
  ASSERT_NE(shadow, nullptr);
  const glm::vec3 at = shadow->transform().position();
  EXPECT_NEAR(at.x, 1.5f, 0.05f);
  // 0.015 above the mat's top with a tolerance of 0.001, so a shadow lying exactly in the mat's
  // surface fails too.
  EXPECT_NEAR(at.y, 0.015f, 1e-3f);
  EXPECT_NEAR(at.z, -0.5f, 0.05f);
  EXPECT_GT(shadow->transform().localScale().x, 0.5f);
  const auto* renderer = shadow->GetComponent<eng::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->material.blend, eng::Material::Blend::Alpha);
  EXPECT_FLOAT_EQ(renderer->material.color.a, hall.lighting.shadowOpacity);
  EXPECT_FLOAT_EQ(figure->GetComponent<eng::MeshRenderer>()->material.specular,
                  hall.lighting.skinSpecular);
}

}  // namespace
