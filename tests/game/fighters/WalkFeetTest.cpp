#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Objects.h"
#include "engine/core/Rotation.h"
#include "game/content/OpponentAnimations.h"
#include "game/content/PlayerAnimations.h"
#include "game/fighters/FighterFixture.h"
#include "game/fighters/WalkFeet.h"

namespace {

using eng::Skeleton;

// A figure walking its walk clip across the mat at a steady speed, side-on
// as the fighters walk. Each foot's slide is how far it moves along the mat
// while it stands on it: the longest slide of any one stance is reported.
class WalkFeetTest : public game_testing::FighterFixture {
 protected:
  struct Walk {
    std::shared_ptr<eng::AnimationClip> clip;
    float speed;
    glm::vec3 way;
  };
  eng::SceneObject* Figure(const Walk& w, bool planted) {
    eng::SceneObject* o = eng::CreateObject("Walker");
    o->transform().SetRotation(eng::Rotation::Euler(0, -90, 0));
    o->AddComponent<Skeleton>();
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddState("Walk", w.clip);
    o->AddComponent<eng::Animator>()->controller = controller;
    if (planted) o->AddComponent<game::WalkFeet>();
    return o;
  }
  // On the mat: the ankle no higher than 1.5 cm over its lowest of the walk.
  float LongestSlide(const Walk& w, bool planted) {
    eng::SceneObject* o = Figure(w, planted);
    auto* s = o->GetComponent<Skeleton>();
    const int frames = 180;
    std::vector<std::array<glm::vec3, 2>> ankles;
    for (int f = 0; f < frames; ++f) {
      o->transform().SetPosition(o->transform().position() + w.way * w.speed * frameTime);
      Frames();
      ankles.push_back({s->joint(Skeleton::kFootL)->position(), s->joint(Skeleton::kFootR)->position()});
    }
    float longest = 0.0f;
    for (int i = 0; i < 2; ++i) {
      float lowest = 1e9f;
      for (int f = 30; f < frames; ++f) lowest = std::min(lowest, ankles[f][i].y);
      // Down on the mat, not held short of it: the ankle as high as it stands.
      if (planted) {
        EXPECT_NEAR(lowest, 0.05f, 0.01f) << "foot " << i;
      }
      float slide = 0.0f;
      for (int f = 31; f < frames; ++f) {
        const bool down = ankles[f][i].y < lowest + 0.015f && ankles[f - 1][i].y < lowest + 0.015f;
        glm::vec3 d = ankles[f][i] - ankles[f - 1][i];
        d.y = 0.0f;
        slide = down ? slide + glm::length(d) : 0.0f;
        longest = std::max(longest, slide);
      }
    }
    eng::Destroy(o);
    Frames();
    return longest;
  }
};

// The player's walk at its walking speed, forward and in depth, and the
// opponents' walk at theirs: a foot on the mat moves less than 2 cm, where
// the bare clips slide it by tens of centimetres.
TEST_F(WalkFeetTest, AFootOnTheMatStaysWhereItLanded) {
  const Walk walks[] = {{game::PlayerAnimations::Walk(), 3.0f, {-1, 0, 0}},
                        {game::PlayerAnimations::Walk(), 1.5f, {0, 0, 1}},
                        {game::OpponentAnimations::Walk(), 1.95f, {-1, 0, 0}}};
  for (const Walk& w : walks) {
    SCOPED_TRACE(testing::Message() << w.clip->name << " at " << w.speed << " m/s");
    const float bare = LongestSlide(w, false);
    const float planted = LongestSlide(w, true);
    std::cout << w.clip->name << " at " << w.speed << " m/s: longest slide of a foot on the mat "
              << bare * 100 << " cm bare, " << planted * 100 << " cm planted\n";
    EXPECT_LT(planted, 0.02f);
    EXPECT_GT(bare, 0.02f);
  }
}

}  // namespace
