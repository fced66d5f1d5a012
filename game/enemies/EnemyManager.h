#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// The registry of opponents, shared by the whole program.
class EnemyManager {
 public:
  EnemyManager() = delete;

  static inline std::vector<eng::Ref<eng::SceneObject>> enemyList;
  static inline std::vector<eng::Ref<eng::SceneObject>> activeEnemies;

  // Rebuilds activeEnemies from the members of enemyList that exist and are active.
  static void getActiveEnemies();
  // Forgets every registered opponent.
  static void PlayerHasDied();
};

}  // namespace game
