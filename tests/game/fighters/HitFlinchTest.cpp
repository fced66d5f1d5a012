#include <gtest/gtest.h>

#include <string_view>

#include <glm/glm.hpp>

#include "engine/animation/Skeleton.h"
#include "engine/core/Objects.h"
#include "engine/core/Rotation.h"
#include "game/fighters/FighterFixture.h"
#include "game/fighters/HitFlinch.h"

namespace {

using eng::Skeleton;
using game::HitFlinch;
using Height = HitFlinch::Height;

class HitFlinchTest : public game_testing::FighterFixture {
 protected:
  // A figure at the origin facing +Z (its right at +X), flinching, and an
  // attacker 0.95 m before it, facing it.
  void SetUp() override {
    FighterFixture::SetUp();
    eng::SceneObject* struck = eng::CreateObject("Struck");
    target = struck->AddComponent<Skeleton>();
    flinch = struck->AddComponent<HitFlinch>();
    attacker = eng::CreateObject("Attacker");
    attacker->transform().SetPosition({0, 0, 0.95f});
    attacker->transform().SetRotation(eng::Rotation::Euler(0, 180, 0));
    attacker->AddComponent<Skeleton>();
    Frames();
  }
  Skeleton* target = nullptr;
  HitFlinch* flinch = nullptr;
  eng::SceneObject* attacker = nullptr;
};

struct Blow {
  std::string_view striker;
  glm::vec3 at;  // where its fist or foot is, in the struck figure's frame
  Height height;
  float side;
};

// The fist or foot nearest the struck trunk decides: its height on the figure
// and the side of the figure it is on.
TEST_F(HitFlinchTest, TheFlinchFollowsTheHeightAndSideTheBlowLandedOn) {
  const Blow blows[] = {
      {Skeleton::kHandL, {0.15f, 1.55f, 0.3f}, Height::Head, 1.0f},
      {Skeleton::kHandR, {-0.15f, 1.1f, 0.25f}, Height::Body, -1.0f},
      {Skeleton::kFootR, {0.0f, 1.0f, 0.3f}, Height::Body, 0.0f},
      {Skeleton::kFootL, {-0.12f, 0.45f, 0.2f}, Height::Legs, -1.0f},
      {Skeleton::kFootR, {0.1f, 0.6f, 0.25f}, Height::Legs, 1.0f},
  };
  for (const Blow& b : blows) {
    SCOPED_TRACE(testing::Message() << b.striker << " at " << b.at.x << ", " << b.at.y);
    auto* s = attacker->GetComponent<Skeleton>();
    s->ResetPose();
    s->joint(b.striker)->SetPosition(b.at);
    flinch->React(attacker);
    EXPECT_EQ(flinch->height(), b.height);
    EXPECT_EQ(flinch->side(), b.side);
  }
}

// Struck on the right of the head, the face turns to the figure's left and
// back again; the joints end as the clip (here: the rest pose) left them.
TEST_F(HitFlinchTest, AHeadBlowTurnsTheFaceAwayAndLetsGo) {
  flinch->React(Height::Head, 1.0f);
  Frames(3);
  eng::Transform* head = target->joint(Skeleton::kHead);
  const glm::vec3 face = head->rotation() * glm::vec3(0, 0, 1);
  EXPECT_LT(face.x, -0.2f) << "turned toward the figure's left";
  EXPECT_GT(face.y, 0.2f) << "snapped back, chin up";
  Frames(30);
  EXPECT_FALSE(flinch->active());
  for (std::string_view joint : {Skeleton::kHead, Skeleton::kChest, Skeleton::kSpine}) {
    EXPECT_NEAR(eng::Rotation::Angle(target->joint(joint)->localRotation(), glm::quat(1, 0, 0, 0)),
                0.0f, 0.01f)
        << joint;
  }
}

// A low blow on the left buckles the left knee, not the right.
TEST_F(HitFlinchTest, ALowBlowBucklesTheKneeOnItsSide) {
  flinch->React(Height::Legs, -1.0f);
  Frames(3);
  const float left = eng::Rotation::Angle(target->joint(Skeleton::kShinL)->localRotation(),
                                          glm::quat(1, 0, 0, 0));
  const float right = eng::Rotation::Angle(target->joint(Skeleton::kShinR)->localRotation(),
                                           glm::quat(1, 0, 0, 0));
  EXPECT_GT(left, 15.0f);
  EXPECT_NEAR(right, 0.0f, 0.01f);
}

}  // namespace
