/*
 * Checks how the input manager turns keys, joypad and the stored touch direction into direction
 * events, combat actions and the defend flag. Within a frame the keyboard step comes first, then
 * the joypad, then the touch step, and each one that is switched on raises its own direction, so
 * the tests count events as well as compare values. The direction passes between the steps through
 * the manager's dir, where a later step can overwrite an earlier one. A second fixture adds a
 * screen switcher to check when the touch controls are shown and closed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/input/InputFixture.h"
#include "game/input/InputManager.h"
#include "game/presentation/UIFader.h"
#include "game/presentation/UIManager.h"

namespace {

using eng::Input;
using eng::KeyCode;
using game::INPUTACTION;
using game::InputManager;

// Compares by distance, so a rounded 0.7071 matches the exact 0.70710678 of a normalised diagonal.
MATCHER_P(Near, expected, "") {
  return glm::length(arg - expected) < 1e-4f;
}

class InputManagerTest : public game_testing::InputFixture {
 protected:
  // A manager past its first frame with the keyboard path (and maybe the
  // joypad's) switched back on, as a desktop build would.
  InputManager* ManagerWithKeyboard(bool joypadToo = false) {
    // The order matters: the first frame switches keyboard and joypad off, so flags set before it
    // would be lost. Clearing the records afterwards drops the direction raised in that frame.
    InputManager* manager = MakeInputManager();
    Frame();
    manager->UseKeyboardInput = true;
    manager->UseJoypadInput = joypadToo;
    ClearRecords();
    return manager;
  }
  void Hold(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) Input::SetKey(k, true);
  }
  void ReleaseAll(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) Input::SetKey(k, false);
  }
};

TEST_F(InputManagerTest, CombatActionsReachListenersInSubscriptionOrder) {
  // KICK has the value 2, so the first listener records 12 and the second 22; the offsets show who
  // was called first.
  std::vector<int> calls;
  InputManager::onCombatInputEvent.Subscribe([&](INPUTACTION a) { calls.push_back(10 + int(a)); });
  InputManager::onCombatInputEvent.Subscribe([&](INPUTACTION a) { calls.push_back(20 + int(a)); });
  InputManager::CombatInputEvent(INPUTACTION::KICK);
  EXPECT_EQ(calls, (std::vector<int>{12, 22}));
}

TEST_F(InputManagerTest, DefendFlagFollowsTheButton) {
  EXPECT_FALSE(InputManager::isDefendKeyDown());
  InputManager::OnDefendButtonPress(true);
  EXPECT_TRUE(InputManager::isDefendKeyDown());
  InputManager::OnDefendButtonPress(false);
  EXPECT_FALSE(InputManager::isDefendKeyDown());
}

TEST_F(InputManagerTest, ANewManagerHasTheDefaultBindings) {
  // Built directly instead of through a scene object, so no frame has run and the fields still
  // hold their initial values.
  InputManager m;
  EXPECT_FALSE(m.UseKeyboardInput || m.UseJoypadInput || m.UseTouchScreenInput);
  const KeyCode keys[] = {m.Left,        m.Right,      m.Up,           m.Down,
                          m.PunchKey,    m.KickKey,    m.DefendKey,    m.JumpKey,
                          m.JoypadPunch, m.JoypadKick, m.JoypadDefend, m.JoypadJump};
  // Listed in the same order as keys above, since the two arrays are compared position by
  // position.
  const KeyCode expected[] = {KeyCode::LeftArrow,
                              KeyCode::RightArrow,
                              KeyCode::UpArrow,
                              KeyCode::DownArrow,
                              KeyCode::Z,
                              KeyCode::X,
                              KeyCode::C,
                              KeyCode::Space,
                              KeyCode::JoystickButton2,
                              KeyCode::JoystickButton3,
                              KeyCode::JoystickButton1,
                              KeyCode::JoystickButton0};
  EXPECT_TRUE(std::equal(std::begin(keys), std::end(keys), std::begin(expected)));
  EXPECT_EQ(m.dir, glm::vec2(0.0f));
  EXPECT_FALSE(m.TouchScreenActive);
  EXPECT_EQ(int(game::INPUTTYPE::KEYBOARD), 0);
  EXPECT_EQ(int(game::INPUTTYPE::JOYPAD), 5);
  EXPECT_EQ(int(game::INPUTTYPE::TOUCHSCREEN), 10);
}

TEST_F(InputManagerTest, TheFirstFrameSwitchesTouchOnAndKeyboardAndJoypadOff) {
  engine->BeginBuild();
  auto* manager = Create("InputManager")->AddComponent<InputManager>();
  // Both are switched on before the first frame to show that this frame itself turns them off,
  // whatever the scene had set.
  manager->UseKeyboardInput = manager->UseJoypadInput = true;
  engine->EndBuild();
  // These keys are already down when the first frame runs, so a keyboard or joypad path that still
  // ran once would leave an action or the defend flag behind.
  Hold({KeyCode::Z, KeyCode::C, KeyCode::JoystickButton0});
  Frame();
  EXPECT_TRUE(manager->UseTouchScreenInput);
  EXPECT_FALSE(manager->UseKeyboardInput);
  EXPECT_FALSE(manager->UseJoypadInput);
  EXPECT_TRUE(actions.empty());
  EXPECT_FALSE(InputManager::isDefendKeyDown());
}

TEST_F(InputManagerTest, TheTouchPathRaisesTheStoredDirectionNormalisedOncePerFrame) {
  struct Case {
    glm::vec2 stored;
    glm::vec2 delivered;
  };
  // Lengths up to 0.00001 count as no direction, while 0.00002 is already stretched to a full (1,
  // 0). A stored (3, 4) has length 5 and arrives as (0.6, 0.8).
  const Case cases[] = {
      {{0, 0}, {0, 0}},        {{0.00001f, 0}, {0, 0}}, {{0, -0.00001f}, {0, 0}},
      {{0.00002f, 0}, {1, 0}}, {{3, 4}, {0.6f, 0.8f}},  {{-0.1f, 0.1f}, {-0.7071f, 0.7071f}},
  };
  InputManager* manager = MakeInputManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored.x << ", " << c.stored.y);
    manager->dir = c.stored;
    ClearRecords();
    // Two frames show that the direction is raised every frame, not just when it changes, and that
    // normalising does not write back into dir.
    Frame(2);
    ASSERT_EQ(dirs.size(), 2u);
    EXPECT_THAT(dirs[0], Near(c.delivered));
    EXPECT_THAT(dirs[1], Near(c.delivered));
    EXPECT_EQ(manager->dir, c.stored);
  }
}

TEST_F(InputManagerTest, KeyboardDirectionsTakeRightOverLeftAndDownOverUp) {
  struct Case {
    std::vector<KeyCode> held;
    glm::vec2 raw;
    glm::vec2 touch;
  };
  // raw is what the keyboard step raises and touch what the touch step makes of it in the same
  // frame. Up and right together give (1, 1), which the touch step shortens to 0.7071 on both
  // axes.
  const Case cases[] = {
      {{KeyCode::LeftArrow}, {-1, 0}, {-1, 0}},
      {{KeyCode::LeftArrow, KeyCode::RightArrow}, {1, 0}, {1, 0}},
      {{KeyCode::UpArrow, KeyCode::DownArrow}, {0, -1}, {0, -1}},
      {{KeyCode::UpArrow, KeyCode::RightArrow}, {1, 1}, {0.7071f, 0.7071f}},
      {{}, {0, 0}, {0, 0}},
  };
  InputManager* manager = ManagerWithKeyboard();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.held.size() << " keys, raw " << c.raw.x << ", " << c.raw.y);
    for (KeyCode k : c.held) Input::SetKey(k, true);
    Frame();
    // One event from the keyboard step and one from the touch step; the joypad is off and adds
    // none.
    ASSERT_EQ(dirs.size(), 2u);
    EXPECT_THAT(dirs[0], Near(c.raw));
    EXPECT_THAT(dirs[1], Near(c.touch));
    EXPECT_EQ(manager->dir, c.raw);
    // A key stays down until it is released, so without this the next case would see the keys of
    // this one as well.
    for (KeyCode k : c.held) Input::SetKey(k, false);
    ClearRecords();
  }
}

TEST_F(InputManagerTest, KeysPressedInOneFrameRaisePunchKickJumpInThatOrderOnce) {
  ManagerWithKeyboard();
  // Set in the reverse of the expected order, so the result shows that the manager's own order
  // decides.
  Hold({KeyCode::Space, KeyCode::X, KeyCode::Z});
  // The keys stay down for all three frames, yet only the first counts as a press.
  Frame(3);
  EXPECT_EQ(actions,
            (std::vector<INPUTACTION>{INPUTACTION::PUNCH, INPUTACTION::KICK, INPUTACTION::JUMP}));
}

TEST_F(InputManagerTest, TheDefendKeyHoldsTheFlagWhileHeld) {
  ManagerWithKeyboard();
  Hold({KeyCode::C});
  Frame();
  EXPECT_TRUE(InputManager::isDefendKeyDown());
  // No further event is needed: the manager reads the key again in the next frame and clears the
  // flag.
  ReleaseAll({KeyCode::C});
  Frame();
  EXPECT_FALSE(InputManager::isDefendKeyDown());
}

TEST_F(InputManagerTest, TheJoypadJumpsEveryFrameWhileHeldAndPunchesAndKicksOnPress) {
  ManagerWithKeyboard(true);
  Input::SetJoystickButton(0, true);
  Input::SetJoystickButton(2, true);
  Input::SetJoystickButton(3, true);
  // The first frame gives punch, kick and jump, and the two after it add one jump each, five
  // actions in all.
  Frame(3);
  EXPECT_EQ(actions,
            (std::vector<INPUTACTION>{INPUTACTION::PUNCH, INPUTACTION::KICK, INPUTACTION::JUMP,
                                      INPUTACTION::JUMP, INPUTACTION::JUMP}));
}

TEST_F(InputManagerTest, TheJoypadOverwritesTheKeyboardsDirectionAndDefendInTheSameFrame) {
  InputManager* manager = ManagerWithKeyboard(true);
  Hold({KeyCode::LeftArrow, KeyCode::C});
  // The stick is pushed straight up, so the joypad's (0, 1) must replace the keyboard's (-1, 0)
  // instead of being added to it.
  Input::SetJoystickAxis(0, 0.0f);
  Input::SetJoystickAxis(1, -1.0f);  // the device's y grows downward
  Frame();
  ASSERT_EQ(dirs.size(), 3u);
  EXPECT_THAT(dirs[0], Near(glm::vec2(-1, 0)));  // keyboard, raw
  EXPECT_THAT(dirs[1], Near(glm::vec2(0, 1)));   // joypad, normalised
  EXPECT_THAT(dirs[2], Near(glm::vec2(0, 1)));   // touch step
  EXPECT_THAT(manager->dir, Near(glm::vec2(0, 1)));
  // The C key is still held, but the joypad step runs later and its own defend button is up, so it
  // clears the flag.
  EXPECT_FALSE(InputManager::isDefendKeyDown());
}

// Adds a screen switcher to the scene. MakeUI has to run before the manager's first frame, because
// that is when the touch controls are opened.
class InputManagerScreenTest : public game_testing::InputFixture {
 protected:
  // The UI root as a scene builds it, with the touch controls and one other screen.
  void MakeUI() {
    engine->BeginBuild();
    eng::SceneObject* root = Create("UI");
    screenSwitcher = root->AddComponent<game::UIManager>();
    touch = Create("TouchScreenControls", root);
    other = Create("Hud", root);
    // The controls are looked up by this name, so it must match the one the manager asks for.
    screenSwitcher->UIMenus = {{"Hud", other}, {"TouchScreenControls", touch}};
    eng::SceneObject* faderObject = Create("Fader", root);
    auto* image = faderObject->AddComponent<eng::Image>();
    auto* fader = faderObject->AddComponent<game::UIFader>();
    fader->img = image;
    screenSwitcher->UI_fader = fader;
    engine->EndBuild();
  }

  game::UIManager* screenSwitcher = nullptr;
  eng::SceneObject* touch = nullptr;
  eng::SceneObject* other = nullptr;
};

TEST_F(InputManagerScreenTest, TheTouchControlsAreShownOnceWithoutHidingOtherScreens) {
  MakeUI();
  // Made active beforehand to show that opening the touch controls leaves screens already on
  // display alone.
  other->SetActive(true);
  InputManager* manager = MakeInputManager();
  Frame();
  EXPECT_TRUE(touch->activeSelf());
  EXPECT_TRUE(other->activeSelf());
  EXPECT_TRUE(manager->TouchScreenActive);
  // Hides the controls without telling the manager. Opening them happens once and is not repeated
  // each frame, so they must stay hidden.
  screenSwitcher->DisableAllScreens();
  Frame(3);
  EXPECT_FALSE(touch->activeSelf());  // not shown again
  EXPECT_EQ(log.Count("no menu found with name: TouchScreenControls"), 0);
}

TEST_F(InputManagerScreenTest, TouchSwitchedOffClosesTheControls) {
  MakeUI();
  InputManager* manager = MakeInputManager();
  Frame();
  manager->UseTouchScreenInput = false;
  // Drops the first frame's direction so that the count below covers only the frame that closes
  // the controls.
  ClearRecords();
  Frame();
  EXPECT_FALSE(touch->activeSelf());
  EXPECT_FALSE(manager->TouchScreenActive);
  EXPECT_EQ(dirs.size(), 1u);  // the direction is still raised
}

TEST_F(InputManagerScreenTest, WithoutAScreenSwitcherDirectionsStillFlowAndNothingIsLogged) {
  // MakeUI is left out on purpose: the manager must cope with having no switcher, and
  // TouchScreenActive stays false because nothing was opened.
  InputManager* manager = MakeInputManager();
  Frame(2);
  EXPECT_EQ(dirs.size(), 2u);
  EXPECT_FALSE(manager->TouchScreenActive);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
