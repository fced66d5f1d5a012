#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "game/input/INPUTACTION.h"
#include "game/input/INPUTTYPE.h"

namespace game {

class UIManager;

// Turns the controls into a movement direction and combat actions that any
// component can listen to without a reference to the manager. The listener
// lists and the defend flag are static: one set for the whole program.
//
// The touch path is the one in use: the first frame switches touch on and
// keyboard and joypad off, whatever the scene set. Every frame then raises
// the stored direction once, normalised, so listeners always hear the last
// direction the joystick (UIJoystick) wrote.
class InputManager : public eng::Component {
 public:
  using InputEventHandler = eng::Event<glm::vec2>;
  using CombatInputEventHandler = eng::Event<INPUTACTION>;

  static constexpr const char* kHorizontalAxis = "Joypad Left-Right";
  static constexpr const char* kVerticalAxis = "Joypad Up-Down";
  static constexpr const char* kTouchScreenControls = "TouchScreenControls";

  static inline InputEventHandler onInputEvent;
  static inline CombatInputEventHandler onCombatInputEvent;
  static inline bool defendKeyDown = false;

  bool UseKeyboardInput = false;
  bool UseJoypadInput = false;
  bool UseTouchScreenInput = false;
  eng::KeyCode Left = eng::KeyCode::LeftArrow;
  eng::KeyCode Right = eng::KeyCode::RightArrow;
  eng::KeyCode Up = eng::KeyCode::UpArrow;
  eng::KeyCode Down = eng::KeyCode::DownArrow;
  eng::KeyCode PunchKey = eng::KeyCode::Z;
  eng::KeyCode KickKey = eng::KeyCode::X;
  eng::KeyCode DefendKey = eng::KeyCode::C;
  eng::KeyCode JumpKey = eng::KeyCode::Space;
  eng::KeyCode JoypadPunch = eng::KeyCode::JoystickButton2;
  eng::KeyCode JoypadKick = eng::KeyCode::JoystickButton3;
  eng::KeyCode JoypadDefend = eng::KeyCode::JoystickButton1;
  eng::KeyCode JoypadJump = eng::KeyCode::JoystickButton0;
  eng::Ref<UIManager> _UIManager;
  glm::vec2 dir{0.0f};
  bool TouchScreenActive = false;

  void Start() override;
  void Update() override;

  // Raises the stored direction, then shows the touch-controls screen once
  // when `state` is on (or closes it when off).
  void EnableDisableTouchScrn(bool state);

  static void InputEvent(glm::vec2 dir);
  static void CombatInputEvent(INPUTACTION action);
  static void OnDefendButtonPress(bool state);
  static bool isDefendKeyDown();

  // Unit length, or (0, 0) at a length of 0.00001 or less: a direction
  // carries no magnitude.
  static glm::vec2 Normalised(glm::vec2 v);

 private:
  void KeyboardStep();
  void JoypadStep();
};

}  // namespace game
