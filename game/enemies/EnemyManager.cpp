#include "game/enemies/EnemyManager.h"

namespace game {

void EnemyManager::getActiveEnemies() {
  activeEnemies.clear();
  for (const auto& enemy : enemyList) {
    if (enemy && enemy->activeInHierarchy()) activeEnemies.push_back(enemy);
  }
}

void EnemyManager::PlayerHasDied() {
  enemyList.clear();
}

}  // namespace game
