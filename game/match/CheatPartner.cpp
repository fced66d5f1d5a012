#include "game/match/CheatPartner.h"

#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "game/enemies/EnemyAI.h"
#include "game/match/Gameplayscript.h"
#include "game/state/SetActive.h"

namespace game {

namespace {

void EnableAIOf(eng::SceneObject* unit, bool on) {
  if (auto* unitAI = unit ? unit->GetComponent<EnemyAI>() : nullptr) unitAI->enableAI = on;
}

}  // namespace

CheatPartner::CheatPartner() {
  Expose("helpButtonOnClick", &CheatPartner::helpButtonOnClick);
}

void CheatPartner::Start() {
  OurPlayer = eng::SceneObject::FindWithTag("Player");
  ai = GetComponent<EnemyAI>();
  eng::SceneObject* controller = eng::SceneObject::Find("GamePlayScript");
  gamePlay = controller ? controller->GetComponent<Gameplayscript>() : nullptr;
}

void CheatPartner::helpButtonOnClick() {
  SetActive(helpButton, false);
  gameObject()->SetActive(true);
  returnToPavilian = false;
  SetActive(joystick, false);
  StartRoutine("cheatPartner", cheatPartner(kHelpSeconds));
  // Found here: the first call comes before the partner's first frame.
  if (!gamePlay) {
    eng::SceneObject* controller = eng::SceneObject::Find("GamePlayScript");
    gamePlay = controller ? controller->GetComponent<Gameplayscript>() : nullptr;
  }
  if (gamePlay) gamePlay->PartnerCalledIn();
}

eng::Routine CheatPartner::cheatPartner(float delay) {
  inCycle_ = true;
  co_await eng::Seconds(delay);
  returnToPavilian = true;
  co_await eng::Seconds(kReturnSeconds);
  ReleaseHold();
  // Moved before switching off: switching off ends this very routine.
  if (returnGameObject) transform().SetPosition(returnGameObject->transform().position());
  gameObject()->SetActive(false);
}

void CheatPartner::ReleaseHold() {
  inCycle_ = false;
  if (inflictorOfPlayer) EnableAIOf(inflictorOfPlayer.get(), true);
  SetActive(joystick, true);
}

void CheatPartner::StandDown() {
  // Ended without ReleaseHold: nobody is to fight again.
  inCycle_ = false;
  StopAllRoutines();
  EnableAIOf(gameObject(), false);
}

void CheatPartner::OnDisable() {
  // Knocked out and removed before its time: the cycle's routine ends with the
  // unit, so the held attacker and the joystick are given back here.
  if (inCycle_) ReleaseHold();
}

void CheatPartner::Update() {
  if (!ai) return;
  // Its own side first: the unit starts out aimed at the player, and it may
  // have to wait for a recorded attacker before it steers.
  ai->HitLayerMask = eng::LayerMask::GetMask("Enemy");
  eng::SceneObject* inflictor = inflictorOfPlayer.get();
  if (!inflictor || inflictor->name == gameObject()->name) return;
  if (!returnToPavilian) {
    ai->target = gamePlay ? gamePlay->currentOpponent() : nullptr;
    EnableAIOf(inflictor, false);
  } else {
    ai->target = returnGameObject.get();
  }
}

}  // namespace game
