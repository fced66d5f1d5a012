#pragma once

#include "engine/core/Component.h"
#include "game/fighters/UNITSTATE.h"

namespace game {

// The one place the player's state lives; movement and combat both read and
// write it, by SetState or by assigning currentState.
class UnitState : public eng::Component {
 public:
  UNITSTATE currentState = UNITSTATE::IDLE;

  void SetState(UNITSTATE state);
};

}  // namespace game
