/*
 * Runs tweens frame by frame and checks, at chosen frame counts, where the tweened value stands
 * and how often its completion has run. The counts rest on 60 steps a second, so 30 frames make
 * 0.5 s. Moves act on an object's local position, the screen fade hands its colour to a callback,
 * and one tween has no object behind it. Cancelling, destroying the object and loading another
 * scene are the ways shown to end a tween early.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "engine/animation/ScreenFade.h"
#include "engine/animation/Tween.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace eng::testing {
namespace {

class TweenTest : public AnimationFixture {};

// The level strip's move: local x by -900 over 0.5 s, then its panel may be clicked again.
TEST_F(TweenTest, MoveEndsOnTimeAtTheTargetAndCompletesOnce) {
  SceneObject* strip = CreateObject("Strip");
  strip->transform().SetLocalPosition(glm::vec3(100, 7, 3));
  int completions = 0;
  Tween::MoveLocalX(strip, 100 - 900, 0.5f, Ease::Linear).OnComplete([&] { ++completions; });

  // 15 of 30 frames is half way: 100 - 450 = -350. The end is then pinned to a single frame, with
  // no completion after 29 and one after 30.
  Frames(15);
  EXPECT_NEAR(strip->transform().localPosition().x, 100 - 450, 1e-2f);
  Frames(14);
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(strip->transform().localPosition(), glm::vec3(-800, 7, 3));
  Frames(30);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tween::IsTweening(strip));
}

TEST_F(TweenTest, CompletionCanCallANamedOperation) {
  SceneObject* panel = CreateObject("Panel");
  auto* receiver = panel->AddComponent<Receiver>();
  SceneObject* strip = CreateObject("Strip");
  // Here the completion is an object and an operation's name instead of a callable. The move needs
  // 6 frames; the other 24 would show a second call.
  Tween::MoveLocal(strip, glm::vec3(1, 2, 3), 0.1f, Ease::InOutSine).OnComplete(panel, "Ready");
  Frames(30);
  EXPECT_EQ(receiver->readies, 1);
  EXPECT_EQ(strip->transform().localPosition(), glm::vec3(1, 2, 3));
}

TEST_F(TweenTest, EasingShapesTheWay) {
  struct Case {
    Ease ease;
    float halfway;
  };
  // Values at half time on a way of 10: InQuad gives 10 * 0.25, OutQuad 10 * (1 - 0.25), and the
  // two symmetric shapes 5.
  for (const Case& k : {Case{Ease::Linear, 5.0f}, Case{Ease::InQuad, 2.5f},
                        Case{Ease::OutQuad, 7.5f}, Case{Ease::InOutSine, 5.0f}}) {
    SCOPED_TRACE(static_cast<int>(k.ease));
    SceneObject* o = CreateObject("O");
    Tween::MoveLocalY(o, 10.0f, 1.0f, k.ease);
    Frames(30);
    EXPECT_NEAR(o->transform().localPosition().y, k.halfway, 1e-3f);
  }
}

TEST_F(TweenTest, CancelledOrOrphanedTweensNeverComplete) {
  int completions = 0;
  SceneObject* a = CreateObject("A");
  SceneObject* b = CreateObject("B");
  TweenHandle ha = Tween::MoveLocalX(a, 1.0f, 0.2f).OnComplete([&] { ++completions; });
  Tween::MoveLocalX(b, 1.0f, 0.2f).OnComplete([&] { ++completions; });
  Frames(2);
  // Both tweens are 2 frames into 12 here. Cancelling leaves the object where it had got to and
  // does not jump it to the target, hence x below 1.
  ha.Cancel();
  Destroy(b);
  Frames(30);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(ha.IsRunning());
  EXPECT_LT(a->transform().localPosition().x, 1.0f);
}

TEST_F(TweenTest, DelayAndUnscaledTime) {
  SceneObject* o = CreateObject("O");
  Tween::MoveLocalX(o, 1.0f, 0.5f).SetDelay(0.5f).SetUnscaledTime(true);
  Time::timeScale = 0.0f;
  // Game time stands still, so this progress comes from unscaled time. The delay takes 30 frames,
  // and 15 more are half of the 0.5 s move.
  Frames(29);
  EXPECT_FLOAT_EQ(o->transform().localPosition().x, 0.0f);
  Frames(1);
  Frames(15);
  EXPECT_NEAR(o->transform().localPosition().x, 0.5f, 1e-3f);
}

TEST_F(TweenTest, ScreenFadeToAndFromAColour) {
  SceneObject* camera = CreateObject("Camera");
  auto* fade = camera->AddComponent<ScreenFade>();
  // Starts at an impossible colour, so the check below proves that SetCover itself reports the
  // clear cover at once.
  glm::vec4 cover(-1.0f);
  fade->SetCover([&](const glm::vec4& c) { cover = c; });
  EXPECT_EQ(cover, glm::vec4(0, 0, 0, 0));

  int done = 0;
  fade->FadeTo(glm::vec3(0), 1.0f, [&] { ++done; });
  Frames(30);
  EXPECT_NEAR(cover.a, 0.5f, 1e-3f);
  Frames(30);
  EXPECT_EQ(cover, glm::vec4(0, 0, 0, 1));
  EXPECT_EQ(done, 1);

  // No completion is passed this time; done staying at 1 shows that the callback of the earlier
  // fade is not kept and run again.
  fade->FadeFrom(glm::vec3(0), 1.0f);
  Frames(60);
  EXPECT_EQ(cover, glm::vec4(0, 0, 0, 0));
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, SceneUnloadDropsTweensWithoutCompletion) {
  SceneManager::Register("TweenTestEmpty", [](Scene&) {});
  int completions = 0;
  // With a null owner no object's destruction can end this tween, so its disappearance after 5 of
  // 30 frames is down to the scene change.
  Tween::Value(nullptr, 0.0f, 1.0f, 0.5f, [](float) {}).OnComplete([&] { ++completions; });
  Frames(5);
  engine.LoadSceneNow("TweenTestEmpty");
  Frames(60);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(engine.GetSystem<AnimationSystem>()->tweenCount(), 0u);
}

}  // namespace
}  // namespace eng::testing
