#include "game/fighters/UnitState.h"

namespace game {

void UnitState::SetState(UNITSTATE state) {
  currentState = state;
}

}  // namespace game
