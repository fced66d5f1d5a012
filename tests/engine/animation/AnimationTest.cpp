/*
 * Steps the Animation component frame by frame on a banner whose clips write its transform, a
 * bound property and an event. SetUp builds the banner with a 0.5 s clip that ends and a 1 s clip
 * that loops; the tests then play them by name and compare the written values with the time
 * elapsed. The last test uses an object of its own to cover the default clip.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AnimationFixture.h"
#include "engine/animation/Animation.h"
#include "engine/core/SceneObject.h"

namespace eng::testing {
namespace {

class LegacyAnimationTest : public AnimationFixture {
 protected:
  // The fight banner: grows, fades in and calls "Say" at its end.
  void SetUp() override {
    banner = CreateObject("Fight");
    receiver = banner->AddComponent<Receiver>();
    animation = banner->AddComponent<Animation>();
    // "alpha" is no transform field, so its curve reaches the test through this setter.
    animation->BindProperty("alpha", [this](float a) { alpha = a; });
    auto grow = std::make_shared<AnimationClip>("FightButtonAnimation2", 0.5f);
    grow->Curve("", "localScale.x", AnimationCurve::Linear(0, 1, 0.5f, 2))
        .Curve("", "alpha", AnimationCurve::Linear(0, 0, 0.5f, 1))
        .Event(0.5f, "Say", std::string("fight"));
    auto sway = std::make_shared<AnimationClip>("Sway", 1.0f, true);
    sway->Curve("", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 1, 90));
    animation->AddClip(grow);
    animation->AddClip(sway);
  }

  SceneObject* banner = nullptr;
  Receiver* receiver = nullptr;
  Animation* animation = nullptr;
  // Starts outside the curve's range of 0 to 1, so a written 0 can be told from no write at all.
  float alpha = -1.0f;
};

TEST_F(LegacyAnimationTest, PlayStartsAClipAlongsideTheOthers) {
  animation->Play("Sway");
  Frames(30);
  ASSERT_TRUE(animation->Play("FightButtonAnimation2"));
  EXPECT_FLOAT_EQ(alpha, 0.0f) << "the start values are written at once";
  Frames(15);
  EXPECT_TRUE(animation->IsPlaying("Sway"));
  EXPECT_TRUE(animation->IsPlaying("FightButtonAnimation2"));
  EXPECT_NEAR(banner->transform().localScale().x, 1.5f, 1e-3f);
  EXPECT_NEAR(alpha, 0.5f, 1e-3f);
  // Each clip keeps its own time: Sway has run 45 frames, 0.75 * 90 = 67.5 degrees, while the
  // banner clip has run 15, half of its 0.5 s.
  EXPECT_NEAR(banner->transform().localEulerAngles().z, 67.5f, 0.05f);
}

TEST_F(LegacyAnimationTest, ClipThatDoesNotLoopStopsAtItsEndAndKeepsItsValues) {
  animation->Play("FightButtonAnimation2");
  // 30 frames make up the 0.5 s; the extra one leaves room for rounding in the summed frame times.
  Frames(31);
  EXPECT_FALSE(animation->IsPlaying("FightButtonAnimation2"));
  EXPECT_FLOAT_EQ(banner->transform().localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(alpha, 1.0f);
  EXPECT_EQ(receiver->words, std::vector<std::string>{"fight"});
  // Another half second shows that the stopped clip does not fire its end event again.
  Frames(30);
  EXPECT_EQ(receiver->words.size(), 1u);

  animation->Play("FightButtonAnimation2");
  Frames(40);
  EXPECT_EQ(receiver->words.size(), 2u) << "each play fires its event";
}

TEST_F(LegacyAnimationTest, DefaultClipPlaysOnStart) {
  SceneObject* o = CreateObject("Sidebar");
  auto* a = o->AddComponent<Animation>();
  auto slide = std::make_shared<AnimationClip>("Slide", 1.0f);
  slide->Curve("", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 10));
  a->clip = slide;
  Frames(30);  // Start plays it at the beginning of the first frame
  EXPECT_TRUE(a->IsPlaying("Slide"));
  EXPECT_NEAR(o->transform().localPosition().x, 5.0f, 1e-3f);
}

}  // namespace
}  // namespace eng::testing
