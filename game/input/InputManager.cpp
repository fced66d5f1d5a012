#include "game/input/InputManager.h"

namespace game {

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

}  // namespace game
