#pragma once

#include <string>
#include <vector>

#include "game/enemies/EnemyActions.h"

namespace game {

// What every opponent carries: each frame it spots the target, measures the
// distance band and attacks, approaches, keeps its distance or stands as its
// tactic asks; it also takes the opponent's death.
class EnemyAI : public EnemyActions {
 public:
  bool enableAI = false;  // set in the scene on opponents that fight
  std::vector<UNITSTATE> ActiveAIStates = {UNITSTATE::IDLE, UNITSTATE::WALK};

  EnemyAI();

  // Registers with the opponents' registry; the scene's objects all exist.
  void Start() override;
  void Update() override;
  void FixedUpdate() override { OnFixedUpdate(); }
  void LateUpdate() override { OnLateUpdate(); }

  RANGE GetDistanceToTarget();
  void AI();
  void SetZSpread();
  void SetEnemyTactic(ENEMYTACTIC tactic);
  void Death();

  // For state dumps: who it is and what it is doing.
  const std::string& displayName() const { return enemyName; }
  const char* tacticName() const { return ToString(enemyTactic); }
  const char* rangeName() const { return ToString(range); }
  bool isEngaged() const { return !isDead && enemyTactic == ENEMYTACTIC::ENGAGE; }

 private:
  void KeepTacticDistance();
  // Down and still on the way through its fall and stand-up.
  bool GettingUp() const;
};

}  // namespace game
