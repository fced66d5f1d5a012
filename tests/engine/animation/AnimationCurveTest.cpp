/*
 * Checks curves, easing functions and two clip queries, root motion over a time span and event
 * collection, against values worked out by hand. No engine runs here: each test builds its own
 * curves or clips and asks them directly, so the tests share no state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Easing.h"

namespace eng {
namespace {

TEST(AnimationCurveTest, HermiteSegmentsWithClampedEnds) {
  AnimationCurve linear = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
  AnimationCurve eased = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  // Both ends are 0, so the tangents alone lift the middle: 4 * 0.125 + -4 * -0.125 = 1 at time
  // 0.5.
  AnimationCurve bump({{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 0.0f, -4.0f, 0.0f}});
  // The stepped out tangent holds 1 right up to the next key: still 1 at 0.99, then 5 at 1.
  AnimationCurve step({{0.0f, 1.0f, 0.0f, AnimationCurve::kStepped}, {1.0f, 5.0f, 0.0f, 0.0f}});

  struct Case {
    const AnimationCurve* curve;
    float time;
    float expected;
  };
  // Times outside the keys clamp: linear starts at time 1, so 0 gives 10, and 9 gives 20. Eased at
  // 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  const Case cases[] = {
      {&linear, 0.0f, 10.0f}, {&linear, 2.0f, 15.0f}, {&linear, 3.0f, 20.0f},
      {&linear, 9.0f, 20.0f}, {&eased, 0.5f, 0.5f},   {&eased, 0.25f, 0.15625f},
      {&bump, 0.5f, 1.0f},    {&step, 0.99f, 1.0f},   {&step, 1.0f, 5.0f},
  };
  for (const Case& k : cases) {
    EXPECT_NEAR(k.curve->Evaluate(k.time), k.expected, 1e-5f) << "at " << k.time;
  }
}

TEST(AnimationCurveTest, KeysStaySortedAndSmoothTangentsFollowNeighbours) {
  AnimationCurve c;
  c.AddKey(2.0f, 4.0f);
  c.AddKey(0.0f, 0.0f);
  c.AddKey(1.0f, 1.0f);
  c.AddKey(1.0f, 2.0f);  // replaces the key at 1
  ASSERT_EQ(c.keys().size(), 3u);
  EXPECT_EQ(c.keys()[1].value, 2.0f);
  c.SmoothTangents();
  // With the key at 1 replaced, the slope is 2 on both sides of it, (2 - 0) / 1 and (4 - 2) / 1.
  // The first key has no left neighbour and stays flat.
  EXPECT_FLOAT_EQ(c.keys()[1].outTangent, 2.0f);
  EXPECT_FLOAT_EQ(c.keys()[0].outTangent, 0.0f);
}

TEST(EasingTest, EndsAndMidpoints) {
  struct Case {
    Ease ease;
    float quarter;
  };
  const Case cases[] = {
      {Ease::Linear, 0.25f},
      {Ease::InQuad, 0.0625f},
      {Ease::OutQuad, 0.4375f},
      {Ease::InOutQuad, 0.125f},
      {Ease::InSine, 1.0f - std::cos(0.25f * 3.14159265f / 2)},
      {Ease::OutSine, std::sin(0.25f * 3.14159265f / 2)},
      {Ease::InOutSine, 0.5f * (1.0f - std::cos(0.25f * 3.14159265f))},
      {Ease::InOutCubic, 0.0625f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.ease));
    EXPECT_FLOAT_EQ(Easing::Apply(k.ease, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Easing::Apply(k.ease, 1.0f), 1.0f);
    EXPECT_NEAR(Easing::Apply(k.ease, 0.25f), k.quarter, 1e-6f);
    EXPECT_FLOAT_EQ(Easing::Apply(k.ease, 2.0f), 1.0f) << "clamped";
  }
}

TEST(AnimationClipTest, RootDeltaAddsWholeCyclesOfALoop) {
  AnimationClip walk("walk", 1.0f, true);
  walk.RootMotion(0.0f, glm::vec3(0)).RootMotion(1.0f, glm::vec3(0, 0, 2));
  EXPECT_NEAR(walk.RootDelta(0.25, 0.75).z, 1.0f, 1e-5f);
  // One and a half cycles: 0.5 left of the first, a whole 2, then 0.5 of the third.
  EXPECT_NEAR(walk.RootDelta(0.75, 2.25).z, 3.0f, 1e-5f);

  AnimationClip once("lunge", 1.0f, false);
  once.RootMotion(0.0f, glm::vec3(0)).RootMotion(1.0f, glm::vec3(0, 0, 2));
  EXPECT_NEAR(once.RootDelta(0.75, 2.25).z, 0.5f, 1e-5f) << "stops at the end";
}

TEST(AnimationClipTest, EventsCollectedOncePerPassOverTheirTime) {
  AnimationClip loop("loop", 0.5f, true);
  loop.Event(0.0f, "Start").Event(0.25f, "Hit");
  std::vector<const AnimationEvent*> due;
  loop.CollectEvents(0.0, 1.0, due);
  // Start falls at 0 and 0.5, Hit at 0.25 and 0.75. The Start at 1.0 is left to the next span, so
  // adjoining spans do not report it twice.
  ASSERT_EQ(due.size(), 4u);
  EXPECT_EQ(due[0]->function, "Start");
  EXPECT_EQ(due[1]->function, "Hit");

  due.clear();
  // A span of no length collects nothing, even with Hit exactly on it.
  loop.CollectEvents(0.25, 0.25, due);
  EXPECT_TRUE(due.empty());
}

}  // namespace
}  // namespace eng
