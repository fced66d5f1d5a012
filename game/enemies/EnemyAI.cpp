#include "game/enemies/EnemyAI.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/audio/GlobalAudioPlayer.h"
#include "game/enemies/EnemyManager.h"

namespace game {

namespace {

constexpr float kZSpreadDelay = 0.1f;
constexpr float kZSpreadCapMargin = 0.1f;
constexpr float kFlickerDelay = 2.0f;

}  // namespace

EnemyAI::EnemyAI() {
  Expose("SetZSpread", &EnemyAI::SetZSpread);
  Expose("Death", &EnemyAI::Death);
}

void EnemyAI::Start() {
  EnemyManager::enemyList.emplace_back(gameObject());
  ZSpread = static_cast<float>(EnemyManager::enemyList.size() - 1);
  Invoke("SetZSpread", kZSpreadDelay);
  if (randomizeValues) SetRandomValues();
  OnStart();
}

void EnemyAI::Update() {
  if (!target || !enableAI) {
    // A dead opponent, or one switched off, is put back to idle every frame;
    // one switched off while it is down first gets up. Put back to idle in
    // mid-throw (a held opponent kicked down by the player's partner), it
    // would never be thrown, its knock-down would never end and its figure
    // would stay in it after the hold.
    if (!GettingUp()) Ready();
    return;
  }
  range = GetDistanceToTarget();
  if (isDead) return;
  if (enableAI && Has(ActiveAIStates, enemyState) && targetSpotted) {
    AI();
    return;
  }
  // Decisions start on the frame after the target is first seen.
  if (glm::length(distanceToTarget) < sightDistance) targetSpotted = true;
}

RANGE EnemyAI::GetDistanceToTarget() {
  if (!target) return RANGE::FARRANGE;
  distanceToTarget = target->transform().position() - transform().position();
  distance = glm::length(distanceToTarget);
  float ax = std::abs(distanceToTarget.x);
  float az = std::abs(distanceToTarget.z);
  if (ax <= attackRangeDistance && az < hitZRange * 0.5f) return RANGE::ATTACKRANGE;
  if (ax <= attackRangeDistance || ax < midRangeDistance) return RANGE::CLOSERANGE;
  if (ax > closeRangeDistance && distance < farRangeDistance) return RANGE::MIDRANGE;
  return RANGE::FARRANGE;
}

void EnemyAI::AI() {
  LookAtTarget(target.get());
  if (range == RANGE::ATTACKRANGE && !cliffSpotted) {
    // In the band the tactic plays no part: attack when the interval allows, else stand.
    if (static_cast<float>(eng::Time::time) - lastAttackTime > attackInterval) {
      ATTACK();
    } else {
      Ready();
    }
    return;
  }
  if (range == RANGE::ATTACKRANGE) {
    // At an edge: never step closer, but the keepers still keep their distance.
    if (enemyTactic == ENEMYTACTIC::KEEPCLOSEDISTANCE) {
      WalkTo(closeRangeDistance, 0.0f);
    } else if (enemyTactic != ENEMYTACTIC::ENGAGE) {
      KeepTacticDistance();
    }
    return;
  }
  KeepTacticDistance();
}

bool EnemyAI::GettingUp() const {
  const bool down = enemyState == UNITSTATE::KNOCKDOWN ||
                    enemyState == UNITSTATE::KNOCKDOWNGROUNDED ||
                    enemyState == UNITSTATE::GROUNDHIT || enemyState == UNITSTATE::STANDUP;
  // A fall whose sequence was cut short has nothing left to finish.
  return down && (IsRoutineRunning("KnockDownSequence") || IsRoutineRunning("GroundHit") ||
                  IsInvoking("Ready"));
}

void EnemyAI::KeepTacticDistance() {
  switch (enemyTactic) {
    case ENEMYTACTIC::ENGAGE:
      WalkTo(attackRangeDistance, 0.0f);
      break;
    case ENEMYTACTIC::KEEPCLOSEDISTANCE:
      WalkTo(closeRangeDistance, RangeMarging);
      break;
    case ENEMYTACTIC::KEEPMEDIUMDISTANCE:
      WalkTo(midRangeDistance, RangeMarging);
      break;
    case ENEMYTACTIC::KEEPFARDISTANCE:
      WalkTo(farRangeDistance, RangeMarging);
      break;
    case ENEMYTACTIC::STANDSTILL:
      Ready();
      break;
  }
}

void EnemyAI::SetZSpread() {
  float n = static_cast<float>(EnemyManager::enemyList.size());
  float i = ZSpread;
  float r = capsule ? capsule->radius() : 0.0f;
  ZSpread = zSpreadMultiplier * (i - (n - 1.0f) * 0.5f) * 2.0f * r;
  if (ZSpread > attackRangeDistance) ZSpread = attackRangeDistance - kZSpreadCapMargin;
}

void EnemyAI::SetEnemyTactic(ENEMYTACTIC tactic) {
  enemyTactic = tactic;
}

void EnemyAI::Death() {
  // Health sends "Death" again on every further hit at 0; the waves must count one.
  if (isDead) return;
  StopAllRoutines();
  CancelInvoke();
  enableAI = false;
  isDead = true;
  if (animator) animator->SetAnimatorBool("isDead", true);
  Move(glm::vec3(0.0f), 0.0f);
  EnemyManager::RemoveEnemyFromList(gameObject());
  gameObject()->layer = eng::LayerMask::NameToLayer("Default");
  if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED) {
    StartRoutine("GroundHit", GroundHit());
  } else if (animator) {
    animator->SetAnimatorTrigger("Death");
  }
  GlobalAudioPlayer::PlaySFXAtPosition("EnemyDeath", transform().position());
  if (animator)
    animator->StartRoutine("FlickerCoroutine", animator->FlickerCoroutine(kFlickerDelay));
  enemyState = UNITSTATE::DEATH;
  DestroyUnit();
}

}  // namespace game
