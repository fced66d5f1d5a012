#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/fighters/UNITSTATE.h"

namespace game {

// The body of every opponent; the decision component derives from it.
class EnemyActions : public eng::Component {
 public:
  std::string enemyName;  // shown by the opponent's health bar
  UNITSTATE enemyState = UNITSTATE::IDLE;
};

}  // namespace game
