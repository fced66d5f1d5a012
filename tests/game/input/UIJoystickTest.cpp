/*
 * Drives the on-screen stick with touches and checks two results: where the knob sits and which
 * direction the input manager receives. A test builds the stick with MakeJoystick, runs a frame,
 * then sends Down, Move and Up through the fixture and reads the knob's anchoredPosition and
 * manager->dir. The two differ on purpose: the knob keeps the finger's distance up to the radius,
 * while the direction has length one or is zero. After a release, frames have to run before the
 * direction clears and the knob travels home.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/input/InputFixture.h"
#include "game/input/InputManager.h"
#include "game/input/UIJoystick.h"

namespace {

using game::InputManager;
using game::UIJoystick;

// Compares by distance, so the rounding left by normalising a vector such as (-60, 80) does not
// fail a case.
MATCHER_P(Near, expected, "") {
  return glm::length(arg - expected) < 1e-4f;
}

class UIJoystickTest : public game_testing::InputFixture {
 protected:
  // A stick of 200 units at the canvas centre, its knob and four arrows.
  UIJoystick* MakeJoystick(bool withManager = true) {
    // The manager is not handed to the stick. The stick finds it by itself, so it is made first.
    if (withManager) manager = MakeInputManager();
    engine->BeginBuild();
    eng::SceneObject* o = MakeRect("Joystick", canvas, {0, 0}, {200, 200})->gameObject();
    auto* stick = o->AddComponent<UIJoystick>();
    // The knob rests at {0, 0}, so its anchoredPosition, as read by knob(), is also its offset
    // from rest.
    stick->handle = MakeRect("Knob", o, {0, 0}, {80, 80});
    stick->right = MakeRect("Right", o, {90, 0}, {20, 20})->gameObject();
    stick->left = MakeRect("Left", o, {-90, 0}, {20, 20})->gameObject();
    stick->top = MakeRect("Top", o, {0, 90}, {20, 20})->gameObject();
    stick->down = MakeRect("Down", o, {0, -90}, {20, 20})->gameObject();
    engine->EndBuild();
    return stick;
  }
  glm::vec2 knob(const UIJoystick* stick) const { return stick->handle->anchoredPosition; }

  InputManager* manager = nullptr;
};

TEST_F(UIJoystickTest, ANewJoystickHasItsDefaults) {
  UIJoystick stick;
  EXPECT_EQ(stick.radius, 40.0f);
  EXPECT_EQ(stick.autoReturnSpeed, 8.0f);
}

TEST_F(UIJoystickTest, APressPutsTheKnobUnderTheFingerWithinTheRadiusAndAUnitDirection) {
  struct Case {
    glm::vec2 press;
    glm::vec2 knob;
    glm::vec2 dir;
  };
  // A press beyond the radius of 40 is pulled back along its own line: (-60, 80) has length 100
  // and direction (-0.6, 0.8), so the knob lands on (-24, 32). (-3, -4) has length 5 and keeps its
  // place, yet its direction still has full length. A press on the exact centre has no direction
  // and must give zero.
  const Case cases[] = {
      {{100, 0}, {40, 0}, {1, 0}},
      {{0, 1}, {0, 1}, {0, 1}},
      {{-3, -4}, {-3, -4}, {-0.6f, -0.8f}},
      {{-60, 80}, {-24, 32}, {-0.6f, 0.8f}},
      {{0, 0}, {0, 0}, {0, 0}},
  };
  UIJoystick* stick = MakeJoystick();
  Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "press at " << c.press.x << ", " << c.press.y);
    Down(1, At(c.press));
    EXPECT_THAT(knob(stick), Near(c.knob));
    EXPECT_THAT(manager->dir, Near(c.dir));
    EXPECT_FALSE(stick->returnToStartPos);
    Up(1, At(c.press));
  }
}

TEST_F(UIJoystickTest, ADragFollowsTheFingerAlsoOutsideTheStick) {
  UIJoystick* stick = MakeJoystick();
  Frame();
  Down(1, At({0, 10}));
  Move(1, At({300, 0}));
  EXPECT_THAT(knob(stick), Near(glm::vec2(40, 0)));
  EXPECT_THAT(manager->dir, Near(glm::vec2(1, 0)));
  Move(1, At({0, -5}));
  EXPECT_THAT(knob(stick), Near(glm::vec2(0, -5)));
  EXPECT_THAT(manager->dir, Near(glm::vec2(0, -1)));
  // Coordinates keeps the share of the radius, -5 / 40 = -0.125, where dir is already at full
  // length.
  EXPECT_THAT(stick->Coordinates(), Near(glm::vec2(0, -5.0f / 40.0f)));
}

TEST_F(UIJoystickTest, AfterTheReleaseTheDirectionIsZeroFromTheNextFrameWhileTheKnobGlidesBack) {
  UIJoystick* stick = MakeJoystick();
  Frame();
  Down(1, At({100, 0}));
  // Holding the finger still for some frames must not lose the direction.
  Frame(5);
  EXPECT_THAT(manager->dir, Near(glm::vec2(1, 0)));
  Up(1, At({100, 0}));
  EXPECT_THAT(manager->dir, Near(glm::vec2(1, 0)));  // not cleared by the release
  Frame();
  EXPECT_EQ(manager->dir, glm::vec2(0.0f));
  // Drops the directions recorded while the stick was held, so the check of dirs below sees just
  // those of the return.
  ClearRecords();
  // One frame at 60 fps takes about 13 % of the way home.
  EXPECT_NEAR(knob(stick).x, 40.0f * (1.0f - 8.0f / 60.0f), 1e-3f);
  // The first frame leaves about 34.7 units. At the same share per frame about 2 units are left
  // after twenty more, so the knob is still short of home when the loop ends.
  float previous = knob(stick).x;
  for (int i = 0; i < 20; ++i) {
    Frame();
    EXPECT_LT(knob(stick).x, previous);
    EXPECT_GT(knob(stick).x, 0.0f);
    EXPECT_EQ(manager->dir, glm::vec2(0.0f));
    previous = knob(stick).x;
  }
  for (const glm::vec2& d : dirs) EXPECT_EQ(d, glm::vec2(0.0f));
  // A new press stops the return at once.
  Down(1, At({0, 100}));
  Frame();
  EXPECT_FALSE(stick->returnToStartPos);
  EXPECT_THAT(knob(stick), Near(glm::vec2(0, 40)));
  EXPECT_THAT(manager->dir, Near(glm::vec2(0, 1)));
}

TEST_F(UIJoystickTest, TheKnobComesHomeAndTheReturnEnds) {
  UIJoystick* stick = MakeJoystick();
  Frame();
  Down(1, At({100, 0}));
  Up(1, At({100, 0}));
  Frame(60 * 20);
  EXPECT_FALSE(stick->returnToStartPos);
  // A bound instead of zero, because a step that takes a share of the remaining way need not land
  // on zero exactly.
  EXPECT_LT(glm::length(knob(stick)), 1e-20f);
}

TEST_F(UIJoystickTest, AStalledFrameDoesNotThrowTheKnobPastItsRestPoint) {
  UIJoystick* stick = MakeJoystick();
  Frame();
  Down(1, At({100, 0}));
  Up(1, At({100, 0}));
  // 8 / 3 is about 2.67 times the way home. Without a limit the knob would land near 40 * (1 -
  // 2.67) = -67.
  Frame(1, 1.0f / 3.0f);  // 8 per second over a third of a second: past the whole way
  EXPECT_GE(knob(stick).x, 0.0f);
  EXPECT_LE(knob(stick).x, 40.0f);
}

TEST_F(UIJoystickTest, ArrowsShowWhereTheDirectionPointsPastPointSeven) {
  struct Case {
    glm::vec2 dir;
    bool right, left, top, down;
  };
  // The limit applies to each axis alone and is strict: 0.7071 on both axes lights two arrows,
  // while exactly 0.7 lights none.
  const Case cases[] = {
      {{0.6f, 0.8f}, false, false, true, false},      {{-0.8f, -0.6f}, false, true, false, false},
      {{0.8f, 0.6f}, true, false, false, false},      {{-0.6f, -0.8f}, false, false, false, true},
      {{0.7071f, 0.7071f}, true, false, true, false}, {{-1, 0}, false, true, false, false},
      {{0, -1}, false, false, false, true},           {{0.7f, -0.7f}, false, false, false, false},
      {{0, 0}, false, false, false, false},
  };
  UIJoystick* stick = MakeJoystick();
  Frame();  // the knob is home: the return is over
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dir " << c.dir.x << ", " << c.dir.y);
    // Written straight to the manager without a touch. This holds only while the stick is idle,
    // since a returning stick sets the direction to zero each frame.
    manager->dir = c.dir;
    Frame();
    EXPECT_EQ(stick->right->activeSelf(), c.right);
    EXPECT_EQ(stick->left->activeSelf(), c.left);
    EXPECT_EQ(stick->top->activeSelf(), c.top);
    EXPECT_EQ(stick->down->activeSelf(), c.down);
  }
}

TEST_F(UIJoystickTest, WithoutAnInputManagerTheKnobStillMoves) {
  UIJoystick* stick = MakeJoystick(false);
  Frame();
  Down(1, At({0, 100}));
  EXPECT_THAT(knob(stick), Near(glm::vec2(0, 40)));
  Up(1, At({0, 100}));
  Frame(3);
  // No direction is recorded and nothing is logged: a missing manager is an accepted state.
  EXPECT_TRUE(dirs.empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(UIJoystickTest, TheKnobBecomesAChildOfTheStickKeepingItsPlace) {
  manager = MakeInputManager();
  engine->BeginBuild();
  eng::SceneObject* o = MakeRect("Joystick", canvas, {-300, -100}, {200, 200})->gameObject();
  // The knob starts as a sibling of the stick, at the same place on the canvas. The stick has to
  // take it as a child without moving it on screen.
  eng::RectTransform* knobRect = MakeRect("Knob", canvas, {-300, -100}, {80, 80});
  auto* stick = o->AddComponent<UIJoystick>();
  stick->handle = knobRect;
  engine->EndBuild();
  EXPECT_EQ(knobRect->parentRect(), o->GetComponent<eng::RectTransform>());
  EXPECT_THAT(knobRect->position(), Near(At({-300, -100})));
  // parentRect is the stick's own rectangle, not that of the canvas above it.
  EXPECT_EQ(stick->parentRect.get(), o->GetComponent<eng::RectTransform>());
  EXPECT_EQ(stick->inputmanager.get(), manager);
}

}  // namespace
