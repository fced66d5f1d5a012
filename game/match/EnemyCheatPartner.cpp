#include "game/match/EnemyCheatPartner.h"

#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "game/enemies/EnemyAI.h"
#include "game/match/Gameplayscript.h"

namespace game {

namespace {

void EnableAIOf(const eng::Ref<eng::SceneObject>& unit, bool on) {
  if (auto* unitAI = unit ? unit->GetComponent<EnemyAI>() : nullptr) unitAI->enableAI = on;
}

}  // namespace

void EnemyCheatPartner::Start() {
  ai = GetComponent<EnemyAI>();
  if (gamePlayScript) OurPlayer = gamePlayScript->currentOpponent();
}

eng::Routine EnemyCheatPartner::enemyCheatPartner(float delay) {
  inCycle_ = true;
  co_await eng::Seconds(kHoldDelay);
  EnableAIOf(OurPlayer, false);
  co_await eng::Seconds(delay);
  returnBack = true;
  co_await eng::Seconds(kReturnSeconds);
  ReleaseHold();
  // Moved before switching off: switching off ends this very routine.
  if (returnObject) transform().SetPosition(returnObject->transform().position());
  gameObject()->SetActive(false);
}

void EnemyCheatPartner::ReleaseHold() {
  inCycle_ = false;
  EnableAIOf(OurPlayer, true);
  if (joystick) joystick->SetActive(true);
}

void EnemyCheatPartner::StandDown() {
  // Ended without ReleaseHold: the opponent is not to fight again.
  inCycle_ = false;
  StopAllRoutines();
  if (auto* own = GetComponent<EnemyAI>()) own->enableAI = false;
}

void EnemyCheatPartner::OnDisable() {
  // Knocked out and removed before its time: the cycle's routine ends with the
  // unit, so the opponent and the joystick are given back here.
  if (inCycle_) ReleaseHold();
}

void EnemyCheatPartner::Update() {
  if (!ai) return;
  // Its own side first, even before anyone has been hit.
  ai->HitLayerMask = eng::LayerMask::GetMask("Player");
  eng::SceneObject* inflictor = InflictorPlayer.get();
  if (!inflictor || inflictor->name == gameObject()->name) return;
  ai->target =
      returnBack ? returnObject.get() : (gamePlayScript ? gamePlayScript->player() : nullptr);
}

}  // namespace game
