/*
 * Turns the opponent registry into orders: it rebuilds the list of active opponents and writes a
 * tactic or the AI switch into each one's EnemyAI. Registry order decides who engages.
 * setAgressive alone reads activeEnemies as last rebuilt; the other bulk changes refresh it first.
 */
#include "game/enemies/EnemyManager.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyWaveSystem.h"

namespace game {

namespace {

constexpr int kDefaultMaxAttackers = 3;

}  // namespace

void EnemyManager::getActiveEnemies() {
  activeEnemies.clear();
  for (const auto& enemy : enemyList) {
    if (enemy && enemy->activeInHierarchy()) activeEnemies.push_back(enemy);
  }
}

void EnemyManager::SetEnemyTactics() {
  getActiveEnemies();
  for (std::size_t i = 0; i < activeEnemies.size(); ++i) {
    EnemyAI* ai = AIOf(activeEnemies[i]);
    if (!ai) continue;
    // With a cap of 3 and five active opponents, indexes 0 to 2 engage and 3 and 4 hold back.
    bool engage = static_cast<int>(i) < MaxEnemyAttacking();
    ai->enemyTactic = engage ? ENEMYTACTIC::ENGAGE : ENEMYTACTIC::KEEPMEDIUMDISTANCE;
  }
}

int EnemyManager::MaxEnemyAttacking() {
  auto* waves = eng::FindObjectOfType<EnemyWaveSystem>();
  return waves ? waves->MaxAttackers : kDefaultMaxAttackers;
}

void EnemyManager::setAgressive(eng::SceneObject* enemy) {
  if (EnemyAI* ai = enemy ? enemy->GetComponent<EnemyAI>() : nullptr) {
    ai->enemyTactic = ENEMYTACTIC::ENGAGE;
  }
  for (const auto& other : activeEnemies) {
    if (!other || other.get() == enemy) continue;
    if (EnemyAI* ai = AIOf(other)) ai->enemyTactic = ENEMYTACTIC::KEEPMEDIUMDISTANCE;
    // One opponent at most steps back: with A, B and C listed and C hit, A gives way and B keeps
    // its tactic.
    return;
  }
}

void EnemyManager::ForceEnemyTactic(ENEMYTACTIC tactic) {
  getActiveEnemies();
  for (const auto& enemy : activeEnemies) {
    if (EnemyAI* ai = AIOf(enemy)) ai->enemyTactic = tactic;
  }
}

void EnemyManager::DisableAllEnemyAIs() {
  getActiveEnemies();
  for (const auto& enemy : activeEnemies) {
    if (EnemyAI* ai = AIOf(enemy)) ai->enableAI = false;
  }
}

void EnemyManager::PlayerHasDied() {
  DisableAllEnemyAIs();
  // Cleared last, because the switch-off above walks this list.
  enemyList.clear();
}

void EnemyManager::RemoveEnemyFromList(eng::SceneObject* g) {
  auto it = std::find(enemyList.begin(), enemyList.end(), g);
  if (it != enemyList.end()) enemyList.erase(it);
  // Deals again so the next in order moves up into the freed place.
  SetEnemyTactics();
}

EnemyAI* EnemyManager::AIOf(const eng::Ref<eng::SceneObject>& enemy) {
  return enemy ? enemy->GetComponent<EnemyAI>() : nullptr;
}

}  // namespace game
