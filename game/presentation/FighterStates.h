#pragma once

#include "engine/core/SceneObject.h"
#include "game/fighters/UNITSTATE.h"

namespace game {

// Reads the state of a fighting unit, player or opponent, for the effects
// that follow the fight without taking part in it.
class FighterStates {
 public:
  // IDLE for an object that is not a fighting unit.
  static UNITSTATE Of(const eng::SceneObject& unit);
  // Going down, lying or dead.
  static bool IsDown(UNITSTATE state);
};

}  // namespace game
