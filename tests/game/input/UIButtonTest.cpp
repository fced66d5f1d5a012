/*
 * Checks that on-screen buttons and the joystick turn pointer events into combat actions, the
 * defend flag and a direction. Pointer events take two routes here: Down, Move and Up of the
 * fixture reach the UI at once, while those sent through eng::Input::pointers() are handled in the
 * next frame, which the timing tests rely on. The defend flag and the manager's dir outlive a
 * single touch, so several tests check that they are let go again.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/input/InputFixture.h"
#include "game/input/InputManager.h"
#include "game/input/UIButton.h"
#include "game/input/UIJoystick.h"

namespace {

using game::INPUTACTION;
using game::InputManager;
using game::UIButton;

class UIButtonTest : public game_testing::InputFixture {
 protected:
  // The position is in canvas units from the centre, and the same offset passed to At gives the
  // pixel to touch: {400, -200} is pixel (1040, 560).
  UIButton* MakeButton(glm::vec2 at, INPUTACTION down, INPUTACTION up, bool everyFrame = false) {
    engine->BeginBuild();
    auto* button =
        MakeRect("Button", canvas, at, {120, 120})->gameObject()->AddComponent<UIButton>();
    button->actionDown = down;
    button->actionUp = up;
    button->updateEveryFrame = everyFrame;
    engine->EndBuild();
    return button;
  }
};

TEST_F(UIButtonTest, PressAndReleaseRaiseTheirActionsNoneIncluded) {
  struct Case {
    INPUTACTION down, up;
  };
  const Case cases[] = {{INPUTACTION::PUNCH, INPUTACTION::NONE},
                        {INPUTACTION::DEFEND, INPUTACTION::WEAPONATTACK},
                        {INPUTACTION::NONE, INPUTACTION::JUMP}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "down " << int(c.down) << " up " << int(c.up));
    UIButton* button = MakeButton({0, 0}, c.down, c.up);
    Down(1, At({0, 0}));
    EXPECT_TRUE(button->pressed);
    Up(1, At({0, 0}));
    EXPECT_FALSE(button->pressed);
    // NONE is raised like any other action, so a press and a release always give two entries, even
    // when one of them has no effect.
    EXPECT_EQ(actions, (std::vector<INPUTACTION>{c.down, c.up}));
    // The old button has to be gone before the next case puts another in the same place, or both
    // could compete for the touch.
    eng::Destroy(button->gameObject());
    Frame();
    ClearRecords();
  }
}

TEST_F(UIButtonTest, APressRaisesItsActionInTheFrameThePointerDownIsDelivered) {
  MakeButton({0, 0}, INPUTACTION::PUNCH, INPUTACTION::NONE);
  Frame(3);
  eng::Input::pointers().Down(1, At({0, 0}));
  // The press is only queued at this point; the coming frame delivers it, and that frame's number
  // is one higher.
  const int frameOfThePress = eng::Time::frameCount + 1;
  Frame();
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0], INPUTACTION::PUNCH);
  EXPECT_EQ(actionFrames[0], frameOfThePress);
}

TEST_F(UIButtonTest, TheDefendButtonHoldsTheFlagExactlyWhileHeld) {
  MakeButton({0, 0}, INPUTACTION::DEFEND, INPUTACTION::NONE, true);
  std::vector<bool> flags;
  // Samples the flag after each frame, giving one entry per frame: one before the press, three
  // while held and two after the release.
  auto frame = [&] {
    Frame();
    flags.push_back(InputManager::isDefendKeyDown());
  };
  frame();
  eng::Input::pointers().Down(1, At({0, 0}));
  frame();
  frame();
  frame();
  eng::Input::pointers().Up(1, At({0, 0}));
  frame();
  frame();
  EXPECT_EQ(flags, (std::vector<bool>{false, true, true, true, false, false}));
}

TEST_F(UIButtonTest, AButtonWithoutEveryFrameLeavesTheFlagAlone) {
  MakeButton({0, 0}, INPUTACTION::DEFEND, INPUTACTION::NONE, false);
  // Set by hand so that interference would show: without updateEveryFrame, neither the press nor
  // the release of a DEFEND button may clear it.
  InputManager::OnDefendButtonPress(true);
  eng::Input::pointers().Down(1, At({0, 0}));
  Frame();
  eng::Input::pointers().Up(1, At({0, 0}));
  Frame();
  EXPECT_TRUE(InputManager::isDefendKeyDown());
}

TEST_F(UIButtonTest, ControlsHiddenWhileHeldLetGoOfDefendAndDirection) {
  InputManager* manager = MakeInputManager();
  engine->BeginBuild();
  // Joystick and button share this parent, so one SetActive hides both while two fingers are still
  // down.
  eng::SceneObject* screen = Create("TouchScreenControls", canvas);
  eng::SceneObject* o = MakeRect("Joystick", screen, {-400, -200}, {200, 200})->gameObject();
  auto* stick = o->AddComponent<game::UIJoystick>();
  stick->handle = MakeRect("Knob", o, {0, 0}, {80, 80});
  auto* defend =
      MakeRect("Defend", screen, {400, -200}, {120, 120})->gameObject()->AddComponent<UIButton>();
  defend->actionDown = INPUTACTION::DEFEND;
  defend->updateEveryFrame = true;
  engine->EndBuild();
  Frame();
  Down(1, At({-400, -200}));
  // A move of 100 units, half the joystick's width, gives the full direction (1, 0).
  Move(1, At({-300, -200}));
  Down(2, At({400, -200}));
  Frame();
  ASSERT_TRUE(InputManager::isDefendKeyDown());
  ASSERT_EQ(manager->dir, glm::vec2(1, 0));
  screen->SetActive(false);  // the level is over: every screen goes
  ClearRecords();
  Frame(3);
  EXPECT_FALSE(InputManager::isDefendKeyDown());
  EXPECT_FALSE(defend->pressed);
  // The manager raises dir every frame, so a value left over here would keep the player walking
  // with no control on screen.
  EXPECT_EQ(manager->dir, glm::vec2(0.0f));
  EXPECT_EQ(dirs.back(), glm::vec2(0.0f));
  EXPECT_EQ(stick->handle->anchoredPosition, glm::vec2(0.0f));
  // Hiding lets go of the button without raising its release action.
  EXPECT_TRUE(actions.empty());
  // Shown again, they work as before.
  screen->SetActive(true);
  // The two old fingers lift only now, after the controls are back. Their late release must not
  // disturb the new press by finger 3.
  Up(1, At({-300, -200}));
  Up(2, At({400, -200}));
  Down(3, At({400, -200}));
  Frame();
  EXPECT_TRUE(InputManager::isDefendKeyDown());
}

TEST_F(UIButtonTest, TheJoystickAndAButtonAreHeldByTwoFingersAtOnce) {
  InputManager* manager = MakeInputManager();
  engine->BeginBuild();
  eng::SceneObject* o = MakeRect("Joystick", canvas, {-400, -200}, {200, 200})->gameObject();
  auto* stick = o->AddComponent<game::UIJoystick>();
  stick->handle = MakeRect("Knob", o, {0, 0}, {80, 80});
  engine->EndBuild();
  UIButton* defend = MakeButton({400, -200}, INPUTACTION::DEFEND, INPUTACTION::NONE, true);
  Frame();
  auto& pointers = eng::Input::pointers();
  pointers.Down(1, At({-400, -200}));
  pointers.Down(2, At({400, -200}));
  pointers.Move(1, At({-300, -200}));
  Frame();
  EXPECT_TRUE(defend->pressed);
  EXPECT_TRUE(InputManager::isDefendKeyDown());
  EXPECT_EQ(manager->dir, glm::vec2(1, 0));
  // Straight above the joystick's centre, so the direction becomes (0, 1) while the other finger
  // keeps its button pressed.
  pointers.Move(1, At({-400, -100}));
  Frame();
  EXPECT_EQ(manager->dir, glm::vec2(0, 1));
  EXPECT_TRUE(defend->pressed);
  pointers.Up(2, At({400, -200}));
  // Lifting finger 2 and moving finger 1 fall in the same frame; each must affect only the control
  // it holds.
  pointers.Move(1, At({-500, -200}));
  Frame();
  EXPECT_FALSE(defend->pressed);
  EXPECT_FALSE(InputManager::isDefendKeyDown());
  EXPECT_EQ(manager->dir, glm::vec2(-1, 0));
  // Shows that the direction returns to zero on release even with this option off.
  EXPECT_FALSE(stick->returnToStartPos);
  pointers.Up(1, At({-500, -200}));
  Frame();
  EXPECT_EQ(manager->dir, glm::vec2(0.0f));
  // The button was held over several frames, yet it raised one action on press and one on release;
  // only the flag is renewed every frame.
  EXPECT_EQ(actions, (std::vector<INPUTACTION>{INPUTACTION::DEFEND, INPUTACTION::NONE}));
}

}  // namespace
