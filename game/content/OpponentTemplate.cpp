/*
 * Assembles a complete opponent in a scene from the tuned data, a look and an animator controller.
 * Spawn makes the root with its physics and health, has AddModel hang the visible figure beneath
 * it, and then adds the AI and the downed-body component, which are wired to the parts made before
 * them. Tune copies the data's values into the AI. RandomLook stands apart: the caller picks a
 * look with it, or by other means, and passes it to Spawn.
 */
#include "game/content/OpponentTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/EffectResources.h"
#include "game/content/FighterFigure.h"
#include "game/enemies/EnemyAI.h"
#include "game/fighters/DownedBody.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/UnitAnimator.h"

namespace game {

namespace {

// Records makes new copies at every call, so two opponents tuned from the same data do not share
// attack records. Health is not set here: Spawn gives maxHp to the HealthSystem. A new tuned value
// has no effect on the AI until it gets a line here.
void Tune(EnemyAI& ai, const OpponentData& data) {
  ai.AttackList = data.Records();
  ai.PickRandomAttack = data.PickRandomAttack;
  ai.defendChance = data.defendChance;
  ai.attackInterval = data.attackInterval;
  ai.hitRecoveryTime = data.hitRecoveryTime;
  ai.standUpTime = data.standUpTime;
  ai.walkSpeed = data.walkSpeed;
  ai.walkBackwardSpeed = data.walkBackwardSpeed;
  ai.attackRangeDistance = data.attackRangeDistance;
  ai.hitZRange = data.hitZRange;
  ai.zSpreadMultiplier = data.zSpreadMultiplier;
  ai.lookaheadDistance = data.lookaheadDistance;
  ai.KnockdownTimeout = data.KnockdownTimeout;
  ai.canDefendDuringAttack = data.canDefendDuringAttack;
}

eng::SceneObject* AddModel(eng::Scene& scene, eng::SceneObject& root, const FighterLook& look,
                           std::shared_ptr<const eng::AnimatorController> controller) {
  eng::SceneObject* model = scene.CreateObject("Model", &root.transform());
  // Copied from the root, so Spawn has to set the root's layer before it calls this.
  model->layer = root.layer;
  // The body turns a Left-facing opponent toward +Z, where the player's turns
  // a Right-facing one: the figure sits the other way round in its root.
  model->transform().SetLocalRotation(eng::Rotation::Euler(0, 90, 0));
  FighterFigure::Build(*model, look);
  model->AddComponent<eng::Animator>()->controller = std::move(controller);
  auto* bridge = model->AddComponent<UnitAnimator>();
  bridge->DustEffectLand = EffectResources::DustEffectLand();
  bridge->DustEffectJump = EffectResources::DustEffectJump();
  bridge->HitEffect = EffectResources::HitEffect();
  bridge->DefendEffect = EffectResources::DefendEffect();
  return model;
}

}  // namespace

FighterLook OpponentTemplate::RandomLook(const OpponentData& data) {
  // ReadList refuses an empty palette, but data built in code may have one; a default look then
  // avoids indexing into nothing.
  if (data.palette.empty()) return {};
  return data.palette[static_cast<std::size_t>(
      eng::Random::Range(0, static_cast<int>(data.palette.size())))];
}

eng::SceneObject* OpponentTemplate::Spawn(eng::Scene& scene, const OpponentData& data,
                                          std::shared_ptr<const eng::AnimatorController> controller,
                                          glm::vec3 position, const FighterLook& look) {
  eng::SceneObject* root = scene.CreateObject("Opponent");
  root->tag = "Enemy";
  root->layer = eng::LayerMask::NameToLayer("Enemy");
  root->transform().SetPosition(position);
  auto* body = root->AddComponent<eng::Rigidbody>();
  body->SetFreezeRotation(true);
  auto* capsule = root->AddComponent<eng::CapsuleCollider>();
  capsule->SetRadius(kCapsuleRadius);
  capsule->SetHeight(kCapsuleHeight);
  // Half of 1.8 lifts the centre 0.9 above the root, so the given position marks the opponent's
  // feet, not its middle.
  capsule->SetCenter({0, kCapsuleHeight / 2, 0});
  auto* health = root->AddComponent<HealthSystem>();
  // Both are set together so that the opponent starts at full health.
  health->MaxHp = health->CurrentHp = data.maxHp;
  // Made before the AI and the downed body, because both take pointers to components on the model.
  eng::SceneObject* model = AddModel(scene, *root, look, std::move(controller));
  auto* ai = root->AddComponent<EnemyAI>();
  Tune(*ai, data);
  ai->enableAI = true;
  ai->rb = body;
  ai->capsule = capsule;
  ai->GFX = model;
  ai->animator = model->GetComponent<UnitAnimator>();
  auto* downed = root->AddComponent<DownedBody>();
  // This is the engine's Animator, whereas the AI above gets the UnitAnimator bridge; both sit on
  // the model.
  downed->animator = model->GetComponent<eng::Animator>();
  downed->capsule = capsule;
  downed->body = body;
  downed->box = root->AddComponent<eng::BoxCollider>();
  // The box starts switched off, leaving the capsule as the root's working collider. DownedBody
  // holds pointers to both.
  downed->box->SetEnabled(false);
  downed->groundMask = eng::LayerMask::GetMask("Environment");
  // Wider than the ground mask: besides the default layer it takes in players, other enemies and
  // destroyable objects, but not "Environment".
  downed->landingMask = eng::LayerMask::GetMask("Default", "Player", "Enemy", "DestroyableObject");
  ai->CollisionLayer = eng::LayerMask::GetMask("Environment");
  ai->pickARandomName = true;
  ai->enemyNamesList = eng::Resources::LoadText(kNamesAsset);
  return root;
}

}  // namespace game
