#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// The body of every opponent; the decision component derives from it.
class EnemyActions : public eng::Component {
 public:
  std::string enemyName;  // shown by the opponent's health bar
};

}  // namespace game
