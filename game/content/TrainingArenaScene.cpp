/*
 * Assembles the practice scene from the shared arena parts, then adds the player and the dummy.
 * One load of the attack data feeds the animator controller, the player and the dummy, so both
 * fighters move by the same clips and timings. AddDummy sets up the body, health and settings
 * first and connects the animator once the model exists.
 */
#include "game/content/TrainingArenaScene.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/ArenaSceneParts.h"
#include "game/content/FighterEffects.h"
#include "game/content/PlayerAnimatorController.h"
#include "game/content/PlayerAttackData.h"
#include "game/content/PlayerFighterData.h"
#include "game/content/PlayerFighterTemplate.h"
#include "game/content/PropData.h"
#include "game/content/SparringDummy.h"
#include "game/content/SparringDummyData.h"
#include "game/fighters/HealthSystem.h"
#include "game/input/InputManager.h"
#include "game/match/Gameplayscript.h"

namespace game {

namespace {

FighterLook DummyLook() {
  return {{0.55f, 0.38f, 0.27f, 1}, {0.1f, 0.25f, 0.85f, 1}, {0.95f, 0.95f, 0.95f, 1}, 1.8f, 1.0f};
}

// The dummy's blows play the player's own clips, so their hit frames come
// from the player's records of the same trigger.
void TakeHitTimes(SparringDummyData& data, const PlayerAttackData& attacks) {
  // Overwrites a blow's hitTime wherever a combo record has the same trigger. A blow without a
  // match keeps the time it was read with; if several records match, the last one wins, and kicks
  // are searched after punches. Every record pointer must be set.
  for (PlayerAttackData::Attack& blow : data.blows) {
    for (const auto* chain : {&attacks.PunchCombo, &attacks.KickCombo}) {
      for (const PlayerAttackData::Attack& a : *chain) {
        if (a.record->animTrigger == blow.record->animTrigger) blow.hitTime = a.hitTime;
      }
    }
  }
}

void AddDummy(eng::Scene& scene, const PlayerAttackData& attacks,
              std::shared_ptr<const eng::AnimatorController> controller) {
  eng::SceneObject* root = scene.CreateObject("SparringDummy");
  root->tag = "Enemy";
  root->layer = eng::LayerMask::NameToLayer("Enemy");
  // The two start 2.4 apart along X, more than the default reach of 1.5, so with that reach the
  // dummy does not strike until the player comes closer.
  root->transform().SetPosition({TrainingArenaScene::kDummyStartX, 0, 0});
  root->transform().SetRotation(eng::Rotation::Euler(0, 180, 0));  // faces +X, the player
  auto* capsule = root->AddComponent<eng::CapsuleCollider>();
  capsule->SetRadius(PlayerFighterTemplate::kCapsuleRadius);
  capsule->SetHeight(PlayerFighterTemplate::kCapsuleHeight);
  // The centre is raised by half the height, which puts the capsule's lower end at the root's
  // origin.
  capsule->SetCenter({0, PlayerFighterTemplate::kCapsuleHeight / 2, 0});
  SparringDummyData data = SparringDummyData::Load();
  TakeHitTimes(data, attacks);
  auto* health = root->AddComponent<HealthSystem>();
  // Both values are set, so the dummy starts at full health whatever maximum the data gives.
  health->MaxHp = health->CurrentHp = data.maxHp;
  auto* dummy = root->AddComponent<SparringDummy>();
  // Moves the settings away, so the hit times have to be filled in and maxHp read before this
  // line.
  dummy->settings = std::move(data);
  dummy->currentDirection = DIRECTION::Left;
  dummy->HitEffect = FighterEffects::HitFlash();
  eng::SceneObject* model =
      PlayerFighterTemplate::AddModel(scene, *root, DummyLook(), std::move(controller));
  dummy->animator = model->GetComponent<eng::Animator>();
}

void Build(eng::Scene& scene) {
  scene.CreateObject("InputManager")->AddComponent<InputManager>();
  scene.CreateObject("GamePlayScript")->AddComponent<Gameplayscript>();
  ArenaBuilder::Build(scene);
  ArenaBuilder::BuildColliders(scene);
  ArenaSceneParts::AddSoundBank(scene);
  ArenaSceneParts::AddCamera(scene);
  ArenaSceneParts::FinishUi(ArenaSceneParts::AddUi(scene));
  PlayerAttackData attacks = PlayerAttackData::Load();
  // The controller is shared: the player and the dummy's model hold the same const object, so it
  // is built once.
  std::shared_ptr<const eng::AnimatorController> controller =
      PlayerAnimatorController::Build(attacks, PropData::Shipped().ball);
  PlayerFighterTemplate::Spawn(scene, PlayerFighterData::Load(), attacks, controller,
                               {TrainingArenaScene::kPlayerStartX, 0.02f, 0});
  AddDummy(scene, attacks, controller);
}

}  // namespace

void TrainingArenaScene::Register() {
  eng::SceneManager::Register(kName, Build);
}

}  // namespace game
