/*
 * Finds a unit's state in whichever component carries it, and sorts states into down or not.
 */
#include "game/presentation/FighterStates.h"

#include "game/enemies/EnemyActions.h"
#include "game/fighters/UnitState.h"

namespace game {

UNITSTATE FighterStates::Of(const eng::SceneObject& unit) {
  // UnitState is asked first, so it wins on an object that carries both components.
  if (const auto* state = unit.GetComponent<UnitState>()) return state->currentState;
  if (const auto* enemy = unit.GetComponent<EnemyActions>()) return enemy->enemyState;
  return UNITSTATE::IDLE;
}

bool FighterStates::IsDown(UNITSTATE state) {
  return state == UNITSTATE::KNOCKDOWN || state == UNITSTATE::KNOCKDOWNGROUNDED ||
         state == UNITSTATE::DEATH;
}

}  // namespace game
