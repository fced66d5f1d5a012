/*
 * Tracks a wave by its shrinking list: an empty one, even from the start, is complete.
 */
#include "game/enemies/EnemyWave.h"

#include <algorithm>

namespace game {

bool EnemyWave::waveComplete() const {
  return EnemyList.empty();
}

void EnemyWave::RemoveEnemyFromWave(eng::SceneObject* g) {
  auto it = std::find(EnemyList.begin(), EnemyList.end(), g);
  if (it != EnemyList.end()) EnemyList.erase(it);
}

}  // namespace game
