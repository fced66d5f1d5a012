/*
 * Polls the enabled kinds of control each frame and raises movement and combat events for the
 * static listeners. Keyboard and joypad steps overwrite the shared `dir`, while the touch joystick
 * writes it from outside. The touch step runs last and raises whatever `dir` then holds, even with
 * touch switched off.
 */
#include "game/input/InputManager.h"

#include "engine/core/Objects.h"
#include "engine/input/Input.h"
// Upward by design: the manager itself shows or hides "TouchScreenControls".
#include "game/presentation/UIManager.h"

namespace game {

namespace {
constexpr float kNoDirection = 0.00001f;
}  // namespace

void InputManager::Start() {
  _UIManager = eng::FindObjectOfType<UIManager>();
  UseTouchScreenInput = true;
  UseKeyboardInput = false;
  UseJoypadInput = false;
}

void InputManager::Update() {
  if (UseKeyboardInput) KeyboardStep();
  if (UseJoypadInput) JoypadStep();
  EnableDisableTouchScrn(UseTouchScreenInput);
}

// Of two opposite keys held together, Right wins over Left and Down over Up, since the later test
// overwrites the earlier one.
void InputManager::KeyboardStep() {
  using eng::Input;
  float x = Input::GetKey(Left) ? -1.0f : 0.0f;
  if (Input::GetKey(Right)) x = 1.0f;
  float y = Input::GetKey(Up) ? 1.0f : 0.0f;
  if (Input::GetKey(Down)) y = -1.0f;
  dir = {x, y};
  // Raw on purpose: a diagonal of the arrow keys is about 1.41 long.
  InputEvent(dir);
  if (Input::GetKeyDown(PunchKey)) CombatInputEvent(INPUTACTION::PUNCH);
  if (Input::GetKeyDown(KickKey)) CombatInputEvent(INPUTACTION::KICK);
  if (Input::GetKeyDown(JumpKey)) CombatInputEvent(INPUTACTION::JUMP);
  defendKeyDown = Input::GetKey(DefendKey);
}

void InputManager::JoypadStep() {
  using eng::Input;
  // Stored as read from the axes; only the raised copy is brought to unit length.
  dir = {Input::GetAxis(kHorizontalAxis), Input::GetAxis(kVerticalAxis)};
  InputEvent(Normalised(dir));
  if (Input::GetKeyDown(JoypadPunch)) CombatInputEvent(INPUTACTION::PUNCH);
  if (Input::GetKeyDown(JoypadKick)) CombatInputEvent(INPUTACTION::KICK);
  // Held, not pressed: the jump repeats every frame the button is down.
  if (Input::GetKey(JoypadJump)) CombatInputEvent(INPUTACTION::JUMP);
  defendKeyDown = Input::GetKey(JoypadDefend);
}

void InputManager::EnableDisableTouchScrn(bool state) {
  InputEvent(Normalised(dir));
  UIManager* ui = _UIManager.get();
  // Leaves TouchScreenActive unchanged, so the screen is not marked as shown when there was no UI
  // manager to show it.
  if (!ui) return;
  // TouchScreenActive remembers the last change made, so the menu calls happen on a switch and not
  // on every frame.
  if (state && !TouchScreenActive) {
    ui->ShowMenu(kTouchScreenControls, false);
    TouchScreenActive = true;
  }
  if (!state && TouchScreenActive) {
    TouchScreenActive = false;
    ui->CloseMenu(kTouchScreenControls);
  }
}

void InputManager::InputEvent(glm::vec2 dir) {
  onInputEvent.Raise(dir);
}

void InputManager::CombatInputEvent(INPUTACTION action) {
  onCombatInputEvent.Raise(action);
}

void InputManager::OnDefendButtonPress(bool state) {
  defendKeyDown = state;
}

bool InputManager::isDefendKeyDown() {
  return defendKeyDown;
}

// The length test keeps a centred stick from dividing by zero. For example, (3, 4) has length 5
// and gives (0.6, 0.8).
glm::vec2 InputManager::Normalised(glm::vec2 v) {
  const float length = glm::length(v);
  return length > kNoDirection ? v / length : glm::vec2(0.0f);
}

}  // namespace game
