#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/enemies/ENEMYTACTIC.h"

namespace game {

class EnemyAI;

// The registry of opponents, shared by the whole program: it deals the
// tactics so that only so many engage the player at once.
class EnemyManager {
 public:
  EnemyManager() = delete;

  // Every opponent that has started, in start order; one leaves at its death.
  static inline std::vector<eng::Ref<eng::SceneObject>> enemyList;
  // The members of enemyList that exist and are active, as last rebuilt.
  static inline std::vector<eng::Ref<eng::SceneObject>> activeEnemies;

  static void getActiveEnemies();
  // The first MaxEnemyAttacking active opponents engage, the others keep a medium distance.
  static void SetEnemyTactics();
  // The scene's wave sequencer's cap, 3 without one.
  static int MaxEnemyAttacking();
  // A hit opponent engages in place of the first other active one.
  static void setAgressive(eng::SceneObject* enemy);
  static void ForceEnemyTactic(ENEMYTACTIC tactic);
  static void DisableAllEnemyAIs();
  // Every opponent stops and the registry forgets them all.
  static void PlayerHasDied();
  static void RemoveEnemyFromList(eng::SceneObject* g);

 private:
  static EnemyAI* AIOf(const eng::Ref<eng::SceneObject>& enemy);
};

}  // namespace game
