#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Rotation.h"
#include "fixtures/EngineFixture.h"

namespace {

using eng::Rotation;

void ExpectVec(const glm::vec3& a, const glm::vec3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class TransformTest : public testing_support::EngineFixture {};

TEST_F(TransformTest, WorldPlacementFollowsTheParent) {
  eng::SceneObject* parent = eng::CreateObject("parent");
  eng::SceneObject* child = eng::CreateObject("child");
  parent->transform().SetPosition({1, 0, 0});
  parent->transform().SetRotation(Rotation::Euler(0, 90, 0));
  parent->transform().SetLocalScale({2, 2, 2});
  child->transform().SetLocalPosition({0, 0, 1});
  child->transform().SetParent(&parent->transform(), false);  // keeps the local values
  ExpectVec(child->transform().position(), {3, 0, 0}, "local kept");
  ExpectVec(child->transform().forward(), {1, 0, 0}, "forward turned with the parent");

  child->transform().SetParent(nullptr, true);  // keeps the world placement
  ExpectVec(child->transform().position(), {3, 0, 0}, "world kept");
  ExpectVec(child->transform().lossyScale(), {2, 2, 2}, "scale kept");
  child->transform().SetParent(&parent->transform(), true);
  ExpectVec(child->transform().position(), {3, 0, 0}, "world kept under parent");
  ExpectVec(child->transform().localPosition(), {0, 0, 1}, "local recomputed");
  ExpectVec(child->transform().InverseTransformPoint({3, 0, 0}), {0, 0, 0}, "inverse");
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  const glm::vec3 cases[] = {{0, 0, 0}, {0, 180, 0}, {30, 45, 60}, {0, 270, 10}, {350, 10, 0}};
  for (const glm::vec3& e : cases) {
    glm::vec3 back = Rotation::ToEuler(Rotation::Euler(e));
    ExpectVec(Rotation::Euler(back) * glm::vec3(0, 0, 1), Rotation::Euler(e) * glm::vec3(0, 0, 1),
              "same forward");
    ExpectVec(Rotation::Euler(back) * glm::vec3(0, 1, 0), Rotation::Euler(e) * glm::vec3(0, 1, 0),
              "same up");
  }
  ExpectVec(Rotation::ToEuler(Rotation::Euler(10, 20, 30)), {10, 20, 30}, "angles");
}

TEST_F(TransformTest, LookRotationAndRotateTowards) {
  glm::quat look = Rotation::LookRotation({-1, 0, 0});
  ExpectVec(look * glm::vec3(0, 0, 1), {-1, 0, 0}, "forward");
  ExpectVec(look * glm::vec3(0, 1, 0), {0, 1, 0}, "up");
  glm::quat from(1, 0, 0, 0);
  glm::quat to = Rotation::Euler(0, 90, 0);
  EXPECT_NEAR(Rotation::Angle(from, Rotation::RotateTowards(from, to, 30)), 30.0f, 1e-2f);
  EXPECT_NEAR(Rotation::Angle(to, Rotation::RotateTowards(from, to, 200)), 0.0f, 1e-2f);  // no overshoot
  eng::SceneObject* o = eng::CreateObject("o");
  o->transform().LookAt({0, 0, -5});
  ExpectVec(o->transform().forward(), {0, 0, -1}, "look at");
}

TEST_F(TransformTest, FindWalksChildNames) {
  eng::SceneObject* root = eng::CreateObject("root");
  eng::SceneObject* hand = eng::CreateObject("hand", &root->transform());
  eng::SceneObject* gun = eng::CreateObject("Gun", &hand->transform());
  EXPECT_EQ(root->transform().Find("hand/Gun"), &gun->transform());
  EXPECT_EQ(root->transform().Find("Gun"), nullptr);
  EXPECT_EQ(root->transform().GetChild(0), &hand->transform());
}

}  // namespace
