/*
 * Passes calls between a unit and its animated model, which sits one level below it. Parameters go
 * down to the animator through null-checked setters, while clip events arrive by the names exposed
 * in the constructor and are forwarded to the parent's PlayerCombat or EnemyActions, as isplayer
 * decides. Effects, the push and the death flicker run here too; the push and the block effect
 * take their side from currentDirection, which the owner has to keep up to date.
 */
#include "game/fighters/UnitAnimator.h"

#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/GlobalAudioPlayer.h"
#include "game/enemies/EnemyActions.h"
#include "game/fighters/HitFlinch.h"
#include "game/fighters/MathUtilities.h"
#include "game/fighters/PlayerCombat.h"
#include "game/fighters/Projectile.h"
#include "game/fighters/ProjectileSpawnPos.h"
#include "game/presentation/CamShake.h"

namespace game {

namespace {

constexpr float kHitEffectHeight = 1.6f;
constexpr float kDefendEffectHeight = 1.3f;
constexpr float kDustHeight = 0.13f;
constexpr float kSfxHeight = 1.0f;
constexpr float kPushSpeed = 8.0f;  // the push eases off over 1/8 s of physics time
constexpr float kFlickerRateStart = 15.0f;
constexpr float kFlickerRateEnd = 35.0f;
constexpr float kFlickerSpeed = 0.5f;  // the flicker lasts 2 s

// The clamp keeps the result between a and b when t runs past 1.
float Lerp(float a, float b, float t) {
  return a + (b - a) * glm::clamp(t, 0.0f, 1.0f);
}

void ShowRenderers(const std::vector<eng::Ref<eng::MeshRenderer>>& renderers, bool show) {
  for (const auto& r : renderers) {
    // The list is held across frames, so a renderer may have gone in the meantime.
    if (r) r->SetEnabled(show);
  }
}

}  // namespace

// Clips and messages reach these methods by name, so each string must match the one they send.
UnitAnimator::UnitAnimator() {
  Expose("Ready", &UnitAnimator::Ready);
  Expose("Check4Hit", &UnitAnimator::Check4Hit);
  Expose("PlaySFX", &UnitAnimator::PlaySFX);
  Expose("CamShake", &UnitAnimator::CamShake);
  Expose("SpawnProjectile", &UnitAnimator::SpawnProjectile);
  Expose("AddForce", &UnitAnimator::AddForce);
  Expose("ShowHitEffect", &UnitAnimator::ShowHitEffect);
  Expose("ShowDefendEffect", &UnitAnimator::ShowDefendEffect);
  Expose("ShowDustEffectLand", &UnitAnimator::ShowDustEffectLand);
  Expose("ShowDustEffectJump", &UnitAnimator::ShowDustEffectJump);
}

void UnitAnimator::Awake() {
  if (!animator) animator = GetComponent<eng::Animator>();
  eng::SceneObject* parent = owner();
  // Read once here: a tag or parent changed later does not alter where events are sent.
  isplayer = parent && parent->CompareTag("Player");
  currentDirection = DIRECTION::Right;
}

void UnitAnimator::SetAnimatorTrigger(const std::string& name) {
  if (animator) animator->SetTrigger(name);
}

void UnitAnimator::SetAnimatorBool(const std::string& name, bool value) {
  if (animator) animator->SetBool(name, value);
}

void UnitAnimator::SetAnimatorFloat(const std::string& name, float value) {
  if (animator) animator->SetFloat(name, value);
}

bool UnitAnimator::GetAnimatorBool(const std::string& name) {
  return animator && animator->GetBool(name);
}

bool UnitAnimator::appliesRootMotion() const {
  return animator && animator->applyRootMotion;
}

void UnitAnimator::SetDirection(DIRECTION dir) {
  currentDirection = dir;
}

void UnitAnimator::ShowHitEffect() {
  ShowEffect(HitEffect, glm::vec3(0.0f, kHitEffectHeight, 0.0f));
}

void UnitAnimator::ShowHitReaction(const eng::SceneObject* attacker) {
  // A model without HitFlinch simply shows no reaction.
  if (auto* flinch = GetComponent<HitFlinch>()) flinch->React(attacker);
}

void UnitAnimator::ShowDefendEffect() {
  // A reach of 0.5 with a facing of -1 puts the effect at x - 0.5.
  const float ahead = defendEffectReach * static_cast<float>(currentDirection);
  ShowEffect(DefendEffect, glm::vec3(ahead, kDefendEffectHeight, 0.0f));
}

void UnitAnimator::ShowDustEffectLand() {
  ShowEffect(DustEffectLand, glm::vec3(0.0f, kDustHeight, 0.0f));
}

void UnitAnimator::ShowDustEffectJump() {
  ShowEffect(DustEffectJump, glm::vec3(0.0f, kDustHeight, 0.0f));
}

void UnitAnimator::ShowEffect(const eng::SceneTemplate* effect, glm::vec3 offset) {
  // The instance lives on its own; the template decides when it goes.
  eng::Instantiate(effect, transform().position() + offset, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void UnitAnimator::AddForce(float force) {
  // IsPushing looks the routine up by this same name, so the two strings must stay equal.
  StartRoutine("AddForceCoroutine", AddForceCoroutine(force));
}

bool UnitAnimator::IsPushing() const {
  return IsRoutineRunning("AddForceCoroutine");
}

eng::Routine UnitAnimator::AddForceCoroutine(float force) {
  // The facing at the start holds for the whole push.
  const float d = static_cast<float>(currentDirection);
  // Held as a Ref because the unit can be destroyed while the routine waits; it is tested again
  // after each physics step.
  eng::Ref<eng::Rigidbody> body = ownerBody();
  float t = 0.0f;
  do {
    co_await eng::NextPhysicsStep();
    if (!body) co_return;
    float speed = Lerp(force, body->velocity().y, MathUtilities::Sinerp(0.0f, 1.0f, t));
    // Y and Z are set to zero, so the push runs purely along X.
    body->SetVelocity(glm::vec3(d * speed, 0.0f, 0.0f));
    // With a 0.02 s step t grows by 0.16, so the body is pushed seven times, at t = 0 to 0.96,
    // before the loop ends.
    t += eng::Time::fixedDeltaTime * kPushSpeed;
    // Limits the push to one velocity change per drawn frame, even when several physics steps fall
    // into it.
    co_await eng::NextFrame();
  } while (t < 1.0f);
}

eng::Routine UnitAnimator::FlickerCoroutine(float delayBeforeStart) {
  co_await eng::Seconds(delayBeforeStart);
  // Gathered after the delay, so parts added to the model during the wait flicker too.
  std::vector<eng::Ref<eng::MeshRenderer>> renderers;
  for (eng::MeshRenderer* r : gameObject()->GetComponentsInChildren<eng::MeshRenderer>(true)) {
    renderers.emplace_back(r);
  }
  if (!renderers.empty()) {
    float t = 0.0f;
    do {
      float rate = Lerp(kFlickerRateStart, kFlickerRateEnd, MathUtilities::Coserp(0.0f, 1.0f, t));
      // The sine's sign switches all parts together, and the growing rate makes the blinking
      // quicken.
      ShowRenderers(renderers, std::sin(rate * static_cast<float>(eng::Time::time)) > 0.0f);
      t += eng::Time::deltaTime * kFlickerSpeed;
      co_await eng::NextFrame();
    } while (t < 1.0f);
    // The last blink may have left the model visible, so it is hidden before it is removed.
    ShowRenderers(renderers, false);
  }
  eng::SceneObject* unit = owner();
  // Removes the whole unit, not just the model; a model without a parent removes itself.
  eng::Destroy(unit ? unit : gameObject());
}

// Tells the unit that an action has ended. The player's combat is called directly, an enemy
// through a named operation; if the component is absent nothing happens.
void UnitAnimator::Ready() {
  eng::SceneObject* parent = owner();
  if (!parent) return;
  if (isplayer) {
    if (auto* combat = parent->GetComponent<PlayerCombat>()) combat->Ready();
  } else if (auto* enemy = parent->GetComponent<EnemyActions>()) {
    enemy->CallOperation("Ready");
  }
}

// Forwards the clip's moment of impact by the same split as Ready, but logs a warning when no
// component can take it, since the blow would otherwise vanish unnoticed.
void UnitAnimator::Check4Hit() {
  eng::SceneObject* parent = owner();
  std::string parentName = parent ? parent->name : "";
  if (isplayer) {
    auto* combat = parent ? parent->GetComponent<PlayerCombat>() : nullptr;
    if (combat) {
      combat->CheckForHit();
    } else {
      eng::Log::Warning("no player combat component found on gameObject '" + parentName + "'.");
    }
  } else {
    auto* enemy = parent ? parent->GetComponent<EnemyActions>() : nullptr;
    if (enemy) {
      enemy->CallOperation("CheckForHit");
    } else {
      eng::Log::Warning("no enemy AI component found on gameObject '" + parentName + "'.");
    }
  }
}

void UnitAnimator::PlaySFX(std::string sfxName) {
  GlobalAudioPlayer::PlaySFXAtPosition(sfxName,
                                       transform().position() + glm::vec3(0.0f, kSfxHeight, 0.0f));
}

void UnitAnimator::CamShake(float intensity) {
  // The qualifier is needed: inside this class the plain name CamShake means the method.
  game::CamShake::ShakeMainCamera(intensity);
}

void UnitAnimator::SpawnProjectile(std::string name) {
  eng::SceneObject* instance = eng::Instantiate(eng::Resources::LoadTemplate(name));
  eng::SceneObject* parent = owner();
  auto* combat = parent ? parent->GetComponent<PlayerCombat>() : nullptr;
  if (!instance || !combat) return;
  if (auto* projectile = instance->GetComponent<Projectile>()) {
    // Projectile::Start turns the direction into a velocity, so it has to be set right after the
    // instance is made.
    projectile->direction = combat->currentDirection;
    // The shot uses the weapon's own damage record. With no weapon the record stays as the
    // template has it.
    if (combat->currentWeapon) projectile->damage = combat->currentWeapon->damageObject;
  }
  // Without a bone the shot stays where it was created.
  if (!combat->weaponBone) return;
  auto* spawnPos = combat->weaponBone->GetComponentInChildren<ProjectileSpawnPos>(true);
  // The marker gives the exact spot; the bone itself serves when there is none.
  eng::Transform& from = spawnPos ? spawnPos->transform() : combat->weaponBone->transform();
  instance->transform().SetPosition(from.position());
}

// Looked up on each call, so it follows a change of parent; null when the model has no parent.
eng::SceneObject* UnitAnimator::owner() const {
  eng::Transform* parent = transform().parent();
  return parent ? parent->gameObject() : nullptr;
}

eng::Rigidbody* UnitAnimator::ownerBody() const {
  eng::SceneObject* parent = owner();
  return parent ? parent->GetComponent<eng::Rigidbody>() : nullptr;
}

}  // namespace game
