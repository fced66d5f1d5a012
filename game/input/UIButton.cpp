/*
 * Turns presses and releases into combat events at once, while the defend flag follows `pressed`
 * through Update.
 */
#include "game/input/UIButton.h"

#include "game/input/InputManager.h"

namespace game {

void UIButton::OnPointerDown(eng::PointerEventData& /*eventData*/) {
  InputManager::CombatInputEvent(actionDown);
  pressed = true;
}

void UIButton::OnPointerUp(eng::PointerEventData& /*eventData*/) {
  InputManager::CombatInputEvent(actionUp);
  pressed = false;
}

void UIButton::OnDisable() {
  if (!pressed) return;
  pressed = false;
  if (updateEveryFrame) InputManager::OnDefendButtonPress(false);
}

// Writes the flag when released too, so letting go clears defend at the next Update.
void UIButton::Update() {
  if (updateEveryFrame) InputManager::OnDefendButtonPress(pressed);
}

}  // namespace game
