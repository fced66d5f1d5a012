/*
 * Assembles the player's fighter from engine and game components. Build puts body, state, health,
 * movement and combat on the root, then adds a model child with the figure and its animator, and
 * lastly the parts that tie the two together. Tuning numbers are copied from the data structs,
 * while the attack records are shared pointers. The order inside Build matters, because later
 * steps look up or point at components made by earlier ones. Spawn wraps it all for a new object
 * at a given position.
 */
#include "game/content/PlayerFighterTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/FighterEffects.h"
#include "game/content/FighterFigure.h"
#include "game/content/PlayerAnimatorController.h"
#include "game/content/PropTemplates.h"
#include "game/fighters/DownedBody.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/PlayerCombat.h"
#include "game/fighters/PlayerMovement.h"
#include "game/fighters/UnitAnimator.h"
#include "game/fighters/UnitState.h"

namespace game {

namespace {

void AddMovement(eng::SceneObject& root, const PlayerFighterData& build) {
  auto* movement = root.AddComponent<PlayerMovement>();
  movement->CollisionLayer = eng::LayerMask::GetMask("Environment");
  movement->walkSpeed = build.walkSpeed;
  movement->ZSpeed = build.ZSpeed;
  movement->JumpForce = build.JumpForce;
  movement->AirAcceleration = build.AirAcceleration;
  movement->AirMaxSpeed = build.AirMaxSpeed;
  movement->landRecoveryTime = build.landRecoveryTime;
}

void AddCombat(eng::SceneObject& root, const PlayerFighterData& build,
               const PlayerAttackData& attacks) {
  auto* combat = root.AddComponent<PlayerCombat>();
  combat->hitRecoveryTime = build.hitRecoveryTime;
  combat->hitThreshold = build.hitThreshold;
  combat->hitKnockBackForce = build.hitKnockBackForce;
  combat->knockdownHitCount = build.knockdownHitCount;
  combat->KnockdownTimeout = build.KnockdownTimeout;
  combat->KnockdownUpForce = build.KnockdownUpForce;
  combat->KnockbackForce = build.KnockbackForce;
  // Combat gets the records alone; the hit times stay in `attacks`, from which the animator
  // controller takes them for the clips. Both sides must be given the same set, or blows and clips
  // drift apart.
  combat->PunchCombo = PlayerAttackData::Records(attacks.PunchCombo);
  combat->KickCombo = PlayerAttackData::Records(attacks.KickCombo);
  combat->JumpKickData = attacks.JumpKickData.record;
  combat->GroundPunchData = attacks.GroundPunchData.record;
  combat->GroundKickData = attacks.GroundKickData.record;
  // The StandUp clip is made with this same constant, so the combat's wait and the animation both
  // last 0.8 s.
  combat->KnockdownStandUpTime = PlayerAnimatorController::kStandUpTime;
  combat->defenceHitSFX = "DefendHit";
}

// Flashes and dust at the model; each removes itself.
void AddBridge(eng::SceneObject& model, const PlayerFighterData& build) {
  auto* bridge = model.AddComponent<UnitAnimator>();
  bridge->defendEffectReach = build.defendEffectReach;
  bridge->DustEffectLand = FighterEffects::Dust();
  bridge->DustEffectJump = FighterEffects::Dust();
  bridge->HitEffect = FighterEffects::HitFlash();
  bridge->DefendEffect = FighterEffects::DefendFlash();
}

// Held weapons hang from the right fist and swing with it; thrown balls leave from it.
void AddWeaponHand(eng::SceneObject& root, eng::SceneObject& model) {
  auto* skeleton = model.GetComponent<eng::Skeleton>();
  // A figure without a skeleton or a right hand joint gets no anchors, and weaponBone keeps its
  // initial value.
  eng::Transform* hand = skeleton ? skeleton->joint(eng::Skeleton::kHandR) : nullptr;
  if (!hand) return;
  PropTemplates::AddHandAnchors(*hand->gameObject());
  // PlayerCombat is used without a check, so AddCombat must have run on this root first.
  root.GetComponent<PlayerCombat>()->weaponBone = hand->gameObject();
}

// A glowing ring on the mat around the player's feet: who is who at a glance.
void AddPlayerMarker(eng::Scene& scene, eng::SceneObject& root) {
  // Made on the first call and shared by every later marker. Both profile points lie at height 0,
  // at radii 0.42 and 0.52, so the lathe gives a flat band 0.1 wide with its normals up.
  static const std::shared_ptr<eng::Mesh> ring = [] {
    auto mesh = std::make_shared<eng::Mesh>();
    const glm::vec2 up(0.0f, 1.0f);
    eng::MeshBuilder(*mesh).AddLathe({{0.42f, 0.0f, up}, {0.52f, 0.0f, up}}, 32);
    mesh->RecalculateBounds();
    return mesh;
  }();
  eng::SceneObject* marker = scene.CreateObject("PlayerMarker", &root.transform());
  marker->layer = root.layer;
  // Lifted slightly above the root's origin, since a ring level with the floor would flicker
  // against it.
  marker->transform().SetLocalPosition({0.0f, 0.015f, 0.0f});
  auto* renderer = marker->AddComponent<eng::MeshRenderer>();
  renderer->mesh = ring;
  // The gold of the HUD's "PLAYER" label, whatever the fighter wears.
  const glm::vec3 glow{1.0f, 0.8f, 0.1f};
  // The gold is split between a dim base of (0.4, 0.32, 0.04) and a stronger emissive part of
  // (0.8, 0.64, 0.08), so the ring keeps its colour where little light falls.
  renderer->material.color = {glow * 0.4f, 1.0f};
  renderer->material.emissive = glow * 0.8f;
}

}  // namespace

FighterLook PlayerFighterTemplate::Look() {
  // Values are matched by position, so a change in the order of FighterLook's fields must be
  // followed here.
  return {{0.86f, 0.62f, 0.47f, 1}, {0.8f, 0.08f, 0.08f, 1}, {1.0f, 0.8f, 0.1f, 1}, 1.8f, 1.15f};
}

eng::SceneObject* PlayerFighterTemplate::AddModel(
    eng::Scene& scene, eng::SceneObject& root, const FighterLook& look,
    std::shared_ptr<const eng::AnimatorController> controller) {
  eng::SceneObject* model = scene.CreateObject("Model", &root.transform());
  model->layer = root.layer;
  // The quarter turn belongs to the child alone; the root's own rotation is left as it was.
  model->transform().SetLocalRotation(eng::Rotation::Euler(0, -90, 0));
  FighterFigure::Build(*model, look);
  model->AddComponent<eng::Animator>()->controller = std::move(controller);
  return model;
}

void PlayerFighterTemplate::Build(eng::Scene& scene, eng::SceneObject& root,
                                  const PlayerFighterData& build, const PlayerAttackData& attacks,
                                  std::shared_ptr<const eng::AnimatorController> controller,
                                  const FighterLook& look) {
  root.tag = "Player";
  // Set before any child is made: the model and the marker copy the root's layer when they are
  // created.
  root.layer = eng::LayerMask::NameToLayer("Player");
  auto* body = root.AddComponent<eng::Rigidbody>();
  // Keeps collisions from tipping the upright capsule over.
  body->SetFreezeRotation(true);
  auto* capsule = root.AddComponent<eng::CapsuleCollider>();
  capsule->SetRadius(kCapsuleRadius);
  capsule->SetHeight(kCapsuleHeight);
  // The centre is half the height up, at 0.9, so the capsule reaches from the root's origin at the
  // feet to 1.8.
  capsule->SetCenter({0, kCapsuleHeight / 2, 0});
  root.AddComponent<UnitState>();
  auto* health = root.AddComponent<HealthSystem>();
  // Current health is set along with the maximum, so the fighter starts full.
  health->MaxHp = health->CurrentHp = build.maxHp;
  AddMovement(root, build);
  AddCombat(root, build, attacks);
  eng::SceneObject* model = AddModel(scene, root, look, std::move(controller));
  AddBridge(*model, build);
  AddWeaponHand(root, *model);
  AddPlayerMarker(scene, root);
  auto* downed = root.AddComponent<DownedBody>();
  downed->animator = model->GetComponent<eng::Animator>();
  downed->capsule = capsule;
  downed->body = body;
  downed->box = root.AddComponent<eng::BoxCollider>();
  // The box starts switched off, leaving the capsule as the standing fighter's only active shape.
  downed->box->SetEnabled(false);
  downed->groundMask = eng::LayerMask::GetMask("Environment");
  // Shares no layer with groundMask: the environment is listed there, bodies and objects here.
  downed->landingMask = eng::LayerMask::GetMask("Default", "Player", "Enemy", "DestroyableObject");
}

eng::SceneObject* PlayerFighterTemplate::Spawn(
    eng::Scene& scene, const PlayerFighterData& build, const PlayerAttackData& attacks,
    std::shared_ptr<const eng::AnimatorController> controller, glm::vec3 position) {
  eng::SceneObject* root = scene.CreateObject("Player");
  // Placed before the components are added, so they are attached with the root already at its
  // spawn point.
  root->transform().SetPosition(position);
  Build(scene, *root, build, attacks, std::move(controller), Look());
  return root;
}

}  // namespace game
