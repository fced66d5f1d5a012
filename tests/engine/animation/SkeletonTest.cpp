#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "AnimationFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"

namespace eng::testing {
namespace {

class SkeletonTest : public AnimationFixture {};

TEST_F(SkeletonTest, BuildsTheJointHierarchyAsChildObjects) {
  SceneObject* model = CreateObject("Model");
  auto* skeleton = model->AddComponent<Skeleton>();
  ASSERT_TRUE(skeleton->built());
  EXPECT_GE(skeleton->jointCount(), 16u);

  struct Link {
    std::string_view joint, parent;
  };
  const Link links[] = {
      {Skeleton::kPelvis, "Model"},
      {Skeleton::kSpine, Skeleton::kPelvis},
      {Skeleton::kChest, Skeleton::kSpine},
      {Skeleton::kNeck, Skeleton::kChest},
      {Skeleton::kHead, Skeleton::kNeck},
      {Skeleton::kUpperArmL, Skeleton::kChest},
      {Skeleton::kLowerArmL, Skeleton::kUpperArmL},
      {Skeleton::kHandL, Skeleton::kLowerArmL},
      {Skeleton::kUpperArmR, Skeleton::kChest},
      {Skeleton::kHandR, Skeleton::kLowerArmR},
      {Skeleton::kThighL, Skeleton::kPelvis},
      {Skeleton::kShinL, Skeleton::kThighL},
      {Skeleton::kFootL, Skeleton::kShinL},
      {Skeleton::kFootR, Skeleton::kShinR},
  };
  for (const Link& link : links) {
    SCOPED_TRACE(std::string(link.joint));
    Transform* joint = skeleton->joint(link.joint);
    ASSERT_NE(joint, nullptr);
    ASSERT_NE(joint->parent(), nullptr);
    EXPECT_EQ(joint->parent()->gameObject()->name, link.parent);
  }
  // Left is -X for a figure facing +Z; the feet reach the floor.
  EXPECT_LT(skeleton->joint(Skeleton::kHandL)->position().x, 0.0f);
  EXPECT_GT(skeleton->joint(Skeleton::kHandR)->position().x, 0.0f);
  EXPECT_NEAR(skeleton->joint(Skeleton::kFootL)->position().y, 0.05f, 1e-4f);
}

TEST_F(SkeletonTest, HeightScalesTheFigure) {
  // Set in a builder, before Awake builds the joints.
  Engine::Current().BeginBuild();
  SceneObject* tall = CreateObject("Tall");
  auto* tallSkeleton = tall->AddComponent<Skeleton>();
  tallSkeleton->height = 2.0f;
  Engine::Current().EndBuild();
  EXPECT_NEAR(tallSkeleton->joint(Skeleton::kHead)->position().y, 1.57f * 2.0f / 1.8f, 1e-4f);
}

TEST_F(SkeletonTest, ClipPosesJointsWithSlerp) {
  SceneObject* model = CreateObject("Model");
  auto* skeleton = model->AddComponent<Skeleton>();
  auto clip = std::make_shared<AnimationClip>("raise", 1.0f);
  clip->RotationEuler(Skeleton::kUpperArmL, 0.0f, glm::vec3(0))
      .RotationEuler(Skeleton::kUpperArmL, 1.0f, glm::vec3(-120, 0, 0))
      .Position(Skeleton::kPelvis, 0.0f, glm::vec3(0, 0.95f, 0))
      .Position(Skeleton::kPelvis, 1.0f, glm::vec3(0, 0.75f, 0));
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Raise", clip);
  auto* animator = model->AddComponent<Animator>();
  animator->controller = controller;

  Frames(30);  // half way
  Transform* arm = skeleton->joint(Skeleton::kUpperArmL);
  EXPECT_NEAR(Rotation::Angle(arm->localRotation(), glm::quat(1, 0, 0, 0)), 60.0f, 0.1f);
  EXPECT_NEAR(Rotation::Angle(arm->localRotation(), Rotation::Euler(-60, 0, 0)), 0.0f, 0.1f);
  EXPECT_NEAR(skeleton->joint(Skeleton::kPelvis)->localPosition().y, 0.85f, 1e-3f);
  // Joints the clip does not name keep their rest pose.
  EXPECT_EQ(skeleton->joint(Skeleton::kHead)->localPosition(), skeleton->restPosition(4));

  Frames(60);  // past the end of a clip that does not loop: the last pose holds
  EXPECT_NEAR(Rotation::Angle(arm->localRotation(), Rotation::Euler(-120, 0, 0)), 0.0f, 0.1f);
}

}  // namespace
}  // namespace eng::testing
