#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "AnimationFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Objects.h"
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

// Clips pose the 1.8 m figure: on a figure of another height or limb length
// the pelvis they write is fitted to its legs, so a crouch keeps the feet on
// the floor, and a blend between clips still mixes the clips' own values.
TEST_F(SkeletonTest, ThePelvisAClipWritesIsFittedToTheFiguresLegs) {
  struct Build {
    float height, limbs;
  };
  const Build builds[] = {{1.8f, 1.0f}, {2.0f, 1.0f}, {1.65f, 1.0f}, {1.8f, 1.12f}, {1.9f, 0.9f}};
  auto crouch = std::make_shared<AnimationClip>("crouch", 1.0f, true);
  for (float t : {0.0f, 1.0f}) {
    crouch->RotationEuler(Skeleton::kThighL, t, {-40, 0, 0})
        .RotationEuler(Skeleton::kShinL, t, {70, 0, 0})
        .Position(Skeleton::kPelvis, t, {0, 0.78f, 0.05f});
  }
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Crouch", crouch);
  float standardAnkle = 0.0f;
  for (const Build& b : builds) {
    SCOPED_TRACE(::testing::Message() << b.height << " m, limbs " << b.limbs);
    Engine::Current().BeginBuild();
    SceneObject* model = CreateObject("Model");
    auto* skeleton = model->AddComponent<Skeleton>();
    skeleton->height = b.height;
    skeleton->limbs = b.limbs;
    model->AddComponent<Animator>()->controller = controller;
    Engine::Current().EndBuild();
    // The bones of the arms and legs are longer, the trunk's are not.
    const float scale = b.height / 1.8f;
    EXPECT_NEAR(glm::length(skeleton->restPosition(skeleton->IndexOf(Skeleton::kShinL))),
                0.43f * scale * b.limbs, 1e-4f);
    EXPECT_NEAR(glm::length(skeleton->restPosition(skeleton->IndexOf(Skeleton::kHandR))),
                0.26f * scale * b.limbs, 1e-4f);
    EXPECT_NEAR(glm::length(skeleton->restPosition(skeleton->IndexOf(Skeleton::kChest))),
                0.2f * scale, 1e-4f);
    Frames(5);
    const float ankle = skeleton->joint(Skeleton::kFootL)->position().y;
    if (b.height == 1.8f && b.limbs == 1.0f) standardAnkle = ankle;
    // The ankle stands as high above the floor as the figure's own ankle bone.
    EXPECT_NEAR(ankle, standardAnkle * scale, 0.004f);
    // Fitted once per frame, not once more on every frame.
    const glm::vec3 pelvis = skeleton->joint(Skeleton::kPelvis)->localPosition();
    Frames(3);
    EXPECT_NEAR(glm::distance(skeleton->joint(Skeleton::kPelvis)->localPosition(), pelvis), 0.0f,
                1e-5f);
    Destroy(model);
    Frames(1);
  }
}

}  // namespace
}  // namespace eng::testing
