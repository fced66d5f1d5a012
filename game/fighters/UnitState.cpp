/*
 * Keeps each unit state in a shared list from construction to destruction.
 */
#include "game/fighters/UnitState.h"

#include <algorithm>

namespace game {

UnitState::UnitState() {
  instances_.push_back(this);
}

UnitState::~UnitState() {
  std::erase(instances_, this);
}

void UnitState::SetState(UNITSTATE state) {
  currentState = state;
}

}  // namespace game
