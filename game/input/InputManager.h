#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/input/INPUTACTION.h"

namespace game {

// Turns the controls into a movement direction and combat actions that any
// component can listen to without a reference to the manager. The listener
// lists and the defend flag are static: one set for the whole program.
class InputManager : public eng::Component {
 public:
  using InputEventHandler = eng::Event<glm::vec2>;
  using CombatInputEventHandler = eng::Event<INPUTACTION>;

  static inline InputEventHandler onInputEvent;
  static inline CombatInputEventHandler onCombatInputEvent;
  static inline bool defendKeyDown = false;

  bool UseTouchScreenInput = false;

  static void InputEvent(glm::vec2 dir);
  static void CombatInputEvent(INPUTACTION action);
  static void OnDefendButtonPress(bool state);
  static bool isDefendKeyDown();
};

}  // namespace game
