/*
 * Moves an opponent, throws its attacks and takes the hits it receives. Frame code chooses a
 * velocity through Move or SetVelocity, and OnFixedUpdate hands it to the body at the next physics
 * step. The state in enemyState ties the parts together: it decides whether Move may move the unit
 * and how Hit answers a blow. Attacks, hit reactions and falls end in a delayed Ready, which
 * returns the unit to idle; a new hit first cancels whatever is pending, so an old Ready cannot
 * cut into the new reaction.
 */
#include "game/enemies/EnemyActions.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/audio/GlobalAudioPlayer.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/RingEntrance.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/KnockDownMotion.h"
#include "game/fighters/PlayerMovement.h"
// Upward by design: a hit on an opponent records its striker for the opponents' partner.
#include "game/match/EnemyCheatPartner.h"
#include "game/presentation/CamShake.h"
#include "game/presentation/CamSlowMotionDelay.h"

namespace game {

namespace {

constexpr float kGroundProbeLift = 0.1f;
constexpr float kGroundProbeWidth = 0.5f;  // of the body's radius
// Below this a falling body has not started to fall: a resting body jitters by less.
constexpr float kRestingDrift = 1e-4f;
constexpr float kEdgeRayLift = 0.3f;
constexpr float kEdgeRayLength = 1.0f;
constexpr float kHitShake = 0.1f;
constexpr float kLandingShake = 0.3f;
constexpr float kHitSlowMotion = 0.2f;
constexpr int kNameDraws = 100;
const char* const kHitEffectResource = "HitEffect";

float now() {
  return static_cast<float>(eng::Time::time);
}

// A zero vector stays zero rather than turning into NaNs.
glm::vec3 Normalized(glm::vec3 v) {
  float length = glm::length(v);
  return length > 0.0f ? v / length : glm::vec3(0.0f);
}

std::string NameOf(eng::SceneObject* object) {
  return object ? object->name : std::string();
}

glm::quat FacingRotation(DIRECTION dir) {
  return eng::Rotation::LookRotation(glm::vec3(0.0f, 0.0f, static_cast<float>(dir)));
}

}  // namespace

EnemyActions::EnemyActions() {
  Expose("Ready", &EnemyActions::Ready);
  Expose("CheckForHit", &EnemyActions::CheckForHit);
  Expose("ATTACK", &EnemyActions::ATTACK);
  Expose("Defend", &EnemyActions::Defend);
  Expose("DestroyUnit", &EnemyActions::DestroyUnit);
  Expose("SetRandomValues", &EnemyActions::SetRandomValues);
  instances_.push_back(this);
}

// Takes the pointer out again, so the list keeps no unit that is gone.
EnemyActions::~EnemyActions() {
  std::erase(instances_, this);
}

// ---- Hooks ----

void EnemyActions::OnStart() {
  if (pickARandomName) enemyName = GetRandomName();
  if (!target) target = eng::SceneObject::FindWithTag("Player");
  EnemyManager::getActiveEnemies();
  // Has to run before the first hit is judged: Hit looks in defendableStates to see whether the
  // unit may defend in its present state.
  if (canDefendDuringAttack) defendableStates.push_back(UNITSTATE::ATTACK);
  // Layers are bits in the mask, so layers 3 and 5 together give 8 + 32 = 40. CheckForHit finds
  // only colliders on these layers.
  HitLayerMask = 1 << eng::LayerMask::NameToLayer("Player");
  if (canHitEnemies) HitLayerMask = HitLayerMask | (1 << eng::LayerMask::NameToLayer("Enemy"));
  if (canHitDestroyableObjects) {
    HitLayerMask = HitLayerMask | (1 << eng::LayerMask::NameToLayer("DestroyableObject"));
  }
}

// Applies a requested velocity once and then leaves the body to the physics until the next
// request. Of several requests between two steps, the last one wins.
void EnemyActions::OnFixedUpdate() {
  if (!updateVelocity) return;
  if (rb) rb->SetVelocity(fixedVelocity);
  updateVelocity = false;
}

void EnemyActions::OnLateUpdate() {
  if (!animator || !animator->appliesRootMotion()) return;
  eng::Transform& model = animator->transform();
  glm::vec3 offset = model.localPosition();
  if (offset == glm::vec3(0.0f)) return;
  eng::Log::Info(fmt::format("OffSet : ({:.2f}, {:.2f}, {:.2f})", offset.x, offset.y, offset.z));
  // The model's offset is cleared as it is handed to the unit; left in place, it would be added
  // again on the next frame.
  model.SetLocalPosition(glm::vec3(0.0f));
  transform().SetPosition(transform().position() + offset * static_cast<float>(currentDirection));
}

// ---- Moving and facing ----

void EnemyActions::Ready() {
  // The state is set before Move, which reads it to decide whether the unit may keep any velocity.
  enemyState = UNITSTATE::IDLE;
  SetTrigger("Idle");
  SetFloat("MovementSpeed", 0.0f);
  Move(glm::vec3(0.0f), 0.0f);
}

// Approaches from proximityRange outwards, backs off once nearer than the range less the margin,
// and stands in between: with 3 and 1 it approaches from 3 up and backs off from 2 down. The band
// keeps it from stepping to and fro at one distance. It relies on the distance that
// EnemyAI::Update measured earlier in the frame.
void EnemyActions::WalkTo(float proximityRange, float movementMargin) {
  LookAtTarget(target.get());
  enemyState = UNITSTATE::WALK;
  float z0 = ZSpread;
  // An engaged unit spreads to one side only: a negative spread becomes 0, and a large one stops
  // at the attack range.
  if (enemyTactic == ENEMYTACTIC::ENGAGE) z0 = std::clamp(z0, 0.0f, attackRangeDistance);
  glm::vec3 goal = target ? target->transform().position() : transform().position();
  // A target by the ropes would put the goal beyond them, where no one can
  // stand: the unit takes the same depth on the open side instead.
  if (z0 != 0.0f && target && !DepthOpen(goal, -z0)) z0 = DepthOpen(goal, z0) ? -z0 : 0.0f;
  // The spread is subtracted from the target's depth: with the target at z 2 and z0 at 0.6, the
  // unit heads for z 1.4, or for 2.6 once z0 has been flipped.
  glm::vec3 d = goal - (transform().position() + glm::vec3(0.0f, 0.0f, z0));

  if (distance >= proximityRange) {
    // Must be set before PathIsClear, whose wall and edge probes look along it.
    moveDirection = glm::vec3(d.x, 0.0f, d.z);
    if (PathIsClear()) {
      Move(Normalized(moveDirection), walkSpeed);
      // The animator gets the squared speed, so 2 units per second reads as 4, and backing off
      // makes it negative. It is the body's present velocity; the one just requested arrives at
      // the next physics step.
      SetFloat("MovementSpeed", rb ? glm::dot(rb->velocity(), rb->velocity()) : 0.0f);
      return;
    }
  }
  if (distance <= proximityRange - movementMargin) {
    // Backing off keeps the depth: only the approach spreads opponents out.
    moveDirection = glm::vec3(-d.x, 0.0f, 0.0f);
    if (PathIsClear()) {
      Move(Normalized(moveDirection), walkBackwardSpeed);
      SetFloat("MovementSpeed", rb ? -glm::dot(rb->velocity(), rb->velocity()) : 0.0f);
      return;
    }
  }
  Move(glm::vec3(0.0f), 0.0f);
  SetFloat("MovementSpeed", 0.0f);
}

// The ray runs past the goal by the body's radius, so that the whole body fits there: a depth of
// -0.6 and a radius of 0.3 give a ray of 0.9 towards negative z.
bool EnemyActions::DepthOpen(glm::vec3 from, float dz) const {
  glm::vec3 origin = from + glm::vec3(0.0f, CapsuleCenter().y, 0.0f);
  glm::vec3 along(0.0f, 0.0f, dz > 0.0f ? 1.0f : -1.0f);
  return !eng::Physics::Raycast(origin, along, std::abs(dz) + CapsuleRadius(), CollisionLayer);
}

// The checks stop at the first that fails. When the unit is off the ground or at a wall, the edge
// probe does not run and cliffSpotted, which EnemyAI::AI reads, keeps its last value.
bool EnemyActions::PathIsClear() {
  return IsGrounded() && !WallSpotted() && !PitfallSpotted();
}

// In a state listed in NoMovementStates the whole velocity becomes zero, the vertical part
// included. Otherwise only x and z come from the caller.
void EnemyActions::Move(glm::vec3 vector, float speed) {
  if (Has(NoMovementStates, enemyState)) {
    SetVelocity(glm::vec3(0.0f));
    return;
  }
  // Walking keeps the fall going.
  float vy = VerticalSpeed() + eng::Physics::gravity().y * eng::Time::fixedDeltaTime;
  SetVelocity(glm::vec3(vector.x * speed, vy, vector.z * speed));
}

void EnemyActions::SetVelocity(glm::vec3 velocity) {
  fixedVelocity = velocity;
  updateVelocity = true;
}

// A target at a smaller x gives Right, one at an equal or larger x gives Left. The direction
// changes at once while the body turns by a limited step: a rotationSpeed of 10 over 0.02 seconds
// is 0.2 radians, about 11.5 degrees.
void EnemyActions::LookAtTarget(eng::SceneObject* t) {
  if (!t) return;
  bool toTheRight = t->transform().position().x < transform().position().x;
  currentDirection = toTheRight ? DIRECTION::Right : DIRECTION::Left;
  if (animator) animator->SetDirection(currentDirection);
  float maxDegrees = glm::degrees(rotationSpeed * eng::Time::deltaTime);
  transform().SetRotation(eng::Rotation::RotateTowards(
      transform().rotation(), FacingRotation(currentDirection), maxDegrees));
}

void EnemyActions::TurnToDir(DIRECTION dir) {
  transform().SetRotation(FacingRotation(dir));
}

// ---- The three checks ----

bool EnemyActions::IsGrounded() {
  eng::Bounds b =
      capsule ? capsule->bounds() : eng::Bounds(transform().position(), glm::vec3(0.0f));
  // The probe is the costliest check of a crowd: a body that stood on the ground
  // and has neither moved up or down nor started to fall is still on it (gravity
  // pulls it down the step after the ground goes).
  if (StillResting(b.center.y)) return true;
  // Narrower than the body and reaching as deep below it: a wall the body
  // leans on is no ground, or a knock-down beside the ropes climbs them.
  const float radius = CapsuleRadius() * kGroundProbeWidth;
  // With a half height of 1 and a body radius of 0.4, the probe radius is 0.2 and below is 1.1.
  // The probe's round end then reaches 1.3 under the centre, 0.3 past the body's underside.
  const float below = b.extents.y - kGroundProbeLift + CapsuleRadius() - radius;
  glm::vec3 bottom = b.center - glm::vec3(0.0f, below, 0.0f);
  isGrounded = eng::Physics::CheckCapsule(b.center, bottom, radius, CollisionLayer);
  // Remembers the height of a real probe, not of each call, so slow drift adds up: at 0.00005 per
  // step, the third step passes the limit and probes again.
  groundProbeHeight = b.center.y;
  return isGrounded;
}

// Answers yes only on full evidence: the last probe found ground, the height is unchanged and the
// vertical speed is near zero. A unit without a body, or with a kinematic one, is probed each
// time.
bool EnemyActions::StillResting(float height) const {
  if (!isGrounded || !groundProbeHeight || !rb || rb->isKinematic()) return false;
  return std::abs(height - *groundProbeHeight) <= kRestingDrift &&
         std::abs(VerticalSpeed()) <= kRestingDrift;
}

// With no look-ahead, a wall touching the sphere around the body's own centre counts. With no
// direction, the two look-ahead spheres coincide and no wall counts.
bool EnemyActions::WallSpotted() {
  glm::vec3 n = Normalized(moveDirection);
  glm::vec3 centre = transform().position() + CapsuleCenter();
  if (lookaheadDistance <= 0.0f) {
    wallspotted = eng::Physics::CheckSphere(centre, CapsuleRadius(), CollisionLayer);
    return wallspotted;
  }
  // Looking ahead, a wall counts only when it lies ahead: one the body brushes
  // alongside, or leaves behind, reaches as far behind it as ahead of it.
  std::vector<eng::Collider*> behind =
      eng::Physics::OverlapSphere(centre - n * lookaheadDistance, CapsuleRadius(), CollisionLayer);
  wallspotted = false;
  for (eng::Collider* wall : eng::Physics::OverlapSphere(centre + n * lookaheadDistance,
                                                         CapsuleRadius(), CollisionLayer)) {
    wallspotted = wallspotted || std::find(behind.begin(), behind.end(), wall) == behind.end();
  }
  return wallspotted;
}

bool EnemyActions::PitfallSpotted() {
  if (ignoreCliffs) {
    cliffSpotted = false;
    return false;
  }
  // Only the x part of the direction shifts the probe; a move purely in depth looks beneath the
  // unit itself. The ray starts 0.3 above the unit's position and is 1 long, so ground up to 0.7
  // below that position still counts.
  glm::vec3 n = Normalized(moveDirection);
  glm::vec3 ahead((CapsuleRadius() + lookaheadDistance) * n.x, 0.0f, 0.0f);
  glm::vec3 origin = transform().position() + glm::vec3(0.0f, kEdgeRayLift, 0.0f) + ahead;
  cliffSpotted =
      !eng::Physics::Raycast(origin, glm::vec3(0.0f, -1.0f, 0.0f), kEdgeRayLength, CollisionLayer);
  return cliffSpotted;
}

// ---- Attacking ----

void EnemyActions::ATTACK() {
  if (!AttackPlayerAirborne && TargetIsJumping()) return;
  if (AttackList.empty()) return;
  enemyState = UNITSTATE::ATTACK;
  Move(glm::vec3(0.0f), 0.0f);
  LookAtTarget(target.get());
  // LookAtTarget turns only part of the way in one frame; the blow needs the body to face its
  // direction fully.
  TurnToDir(currentDirection);

  int count = static_cast<int>(AttackList.size());
  if (PickRandomAttack) AttackCounter = eng::Random::Range(0, count);
  AttackCounter = std::clamp(AttackCounter, 0, count - 1);
  Record a = AttackList[AttackCounter];
  if (!a) return;
  SetTrigger(a->animTrigger);
  // The list is thrown in order and wraps: with three attacks, index 2 is followed by (2 + 1) % 3
  // = 0.
  if (!PickRandomAttack) AttackCounter = (AttackCounter + 1) % count;

  lastAttackTime = now();
  lastAttack = a;
  a->inflictor = gameObject();
  // EnemyAI decides only in its active states, idle and walking by default, so this Ready is what
  // lets the unit choose again after the attack.
  Invoke("Ready", a->duration);
}

bool EnemyActions::TargetIsJumping() const {
  auto* movement = target ? target->GetComponent<PlayerMovement>() : nullptr;
  return movement && movement->jumpInProgress;
}

// Tests a box in front of the unit for the attack that ATTACK stored last. With collDistance 1,
// CollSize 0.5 and a direction value of 1, it spans x from 0.75 to 1.25 ahead of the unit; its
// depth is hitZRange.
void EnemyActions::CheckForHit() {
  if (!lastAttack) return;
  const DamageObject& d = *lastAttack;
  glm::vec3 centre = transform().position() + glm::vec3(0.0f, d.collHeight, 0.0f) +
                     glm::vec3(d.collDistance * static_cast<float>(currentDirection), 0.0f, 0.0f);
  glm::vec3 half(d.CollSize * 0.5f, d.CollSize * 0.5f, hitZRange * 0.5f);
  for (eng::Collider* collider :
       eng::Physics::OverlapBox(centre, half, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), HitLayerMask)) {
    auto* damagable = collider->gameObject()->GetComponent<IDamagable<DamageObject>>();
    // The unit's own collider can lie in the box when opponents may hit each other, so it is left
    // out by identity.
    if (damagable && damagable != this) damagable->Hit(*lastAttack);
  }
}

// ---- Receiving hits ----

void EnemyActions::Hit(DamageObject& d) {
  if (!Has(HitableStates, enemyState)) return;
  // Still climbing in through the ropes it is not in the fight yet: a blow
  // there would throw it while the climb carries it on.
  if (auto* entrance = GetComponent<RingEntrance>(); entrance && entrance->entering()) return;
  eng::SceneObject* inflictor = d.inflictor.get();
  // Recorded before the next check, so a standing blow on a grounded unit still names its striker
  // although it does nothing else.
  EnemyCheatPartner::InflictorPlayer = inflictor;
  eng::Log::Info("Inflictor PLayer : " + NameOf(inflictor));
  if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED && !d.isGroundAttack) return;

  // Everything pending belongs to the reaction now being replaced. The rejections above come first
  // because they must leave a running fall or climb alone.
  CancelInvoke();
  StopAllRoutines();
  if (animator) animator->StopAllRoutines();
  Move(glm::vec3(0.0f), 0.0f);
  lastAttackTime = now();  // being hit postpones the next attack
  if ((enemyState == UNITSTATE::GROUNDHIT || enemyState == UNITSTATE::KNOCKDOWNGROUNDED) &&
      !d.isGroundAttack) {
    return;
  }

  if (!d.DefenceOverride && Has(defendableStates, enemyState)) {
    eng::Log::Info("Defence : False");
    // With a defendChance of 30, a draw of 29 defends and a draw of 30 does not; 0 never defends.
    // Defending returns before the sound, the effect and the damage, so the blow costs no health.
    if (defendChance > static_cast<float>(eng::Random::Range(0, 100))) {
      Defend();
      return;
    }
  }

  glm::vec3 pos = transform().position();
  GlobalAudioPlayer::PlaySFXAtPosition(d.hitSFX, pos);
  // The effect appears at the struck unit but at the height of the striker's blow; without a
  // striker, the unit's own height is the base.
  float effectY = (inflictor ? inflictor->transform().position().y : pos.y) + d.collHeight;
  ShowHitEffectAtPosition(glm::vec3(pos.x, effectY, pos.z));
  ShakeCamera(kHitShake);
  if (d.slowMotionEffect) StartSlowMotion(kHitSlowMotion);

  if (auto* health = GetComponent<HealthSystem>()) {
    health->SubstractHealth(d.damage);
    if (health->CurrentHp == 0) return;  // "Death" has already taken over
  }
  if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED) {
    StopAllRoutines();
    // Leaving KNOCKDOWNGROUNDED here lets GroundHit take the place of the stand-up that was
    // cancelled above.
    enemyState = UNITSTATE::GROUNDHIT;
    StartRoutine("GroundHit", GroundHit());
    return;
  }
  float inflictorX = inflictor ? inflictor->transform().position().x : pos.x;
  TurnToDir(inflictorX <= pos.x ? DIRECTION::Right : DIRECTION::Left);
  if (d.knockDown) {
    StartRoutine("KnockDownSequence", KnockDownSequence(d.inflictor));
    return;
  }
  HitReaction(d);
}

// Each further hit cancels the Ready set here and starts the recovery time anew. An opponent that
// was keeping its distance is also reported to EnemyManager as aggressive.
void EnemyActions::HitReaction(DamageObject& d) {
  SetTrigger("Hit" + std::to_string(eng::Random::Range(1, 3)));
  if (animator) animator->ShowHitReaction(d.inflictor.get());
  enemyState = UNITSTATE::HIT;
  LookAtTarget(d.inflictor.get());
  if (animator) animator->AddForce(-KnockbackForce);
  if (enemyTactic != ENEMYTACTIC::ENGAGE) EnemyManager::setAgressive(gameObject());
  Invoke("Ready", hitRecoveryTime);
}

void EnemyActions::Defend() {
  enemyState = UNITSTATE::DEFEND;
  if (animator) animator->ShowDefendEffect();
  SetTrigger("Defend");
  GlobalAudioPlayer::PlaySFX("DefendHit");
  if (animator) animator->SetDirection(currentDirection);
}

// Plays the fall in order: throw, drop, landing, slide, rest, stand-up. The inflictor is taken by
// value because the routine outlives the call that started it, and a reference could point to
// something gone by the next step.
eng::Routine EnemyActions::KnockDownSequence(eng::Ref<eng::SceneObject> inflictor) {
  enemyState = UNITSTATE::KNOCKDOWN;
  co_await eng::NextPhysicsStep();

  int dir = KnockDownMotion::AttackerSide(inflictor.get(), transform().position().x, 1);
  currentDirection = static_cast<DIRECTION>(dir);
  if (animator) animator->SetDirection(currentDirection);
  TurnToDir(currentDirection);
  // The throw sets velocities directly rather than through Move, which would zero them in a state
  // that forbids movement.
  const KnockDownMotion::Body body{[this] { return IsGrounded(); },
                                   [this](glm::vec3 v) { SetVelocity(v); }, rb};
  SetTrigger("KnockDown_Up");
  // Thrown up and away from the attacker.
  co_await KnockDownMotion::Throw(body, KnockbackForce, KnockdownUpForce, dir);

  SetTrigger("KnockDown_Down");
  co_await KnockDownMotion::Fall(body);

  SetTrigger("KnockDown_End");
  GlobalAudioPlayer::PlaySFXAtPosition("Drop", transform().position());
  SetFloat("MovementSpeed", 0.0f);
  if (animator) animator->ShowDustEffectLand();
  // From here on Hit lets ground attacks through and ignores the rest, and EnemyAI::Death plays
  // the ground hit instead of the standing death.
  enemyState = UNITSTATE::KNOCKDOWNGROUNDED;
  Move(glm::vec3(0.0f), 0.0f);
  ShakeCamera(kLandingShake);
  if (animator) animator->ShowDustEffectLand();

  co_await KnockDownMotion::Slide(body, eng::NextPhysicsStep());
  Move(glm::vec3(0.0f), 0.0f);
  co_await eng::Seconds(KnockdownTimeout);

  enemyState = UNITSTATE::STANDUP;
  SetTrigger("StandUp");
  // The routine ends here, but the pending Ready still marks the unit as getting up for
  // EnemyAI::GettingUp.
  Invoke("Ready", standUpTime);
}

eng::Routine EnemyActions::GroundHit() {
  CancelInvoke();
  GlobalAudioPlayer::PlaySFXAtPosition("EnemyGroundPunchHit", transform().position());
  SetTrigger("GroundHit");
  co_await eng::Seconds(KnockdownTimeout);
  // EnemyAI::Death also runs this routine for a unit killed on the ground, and a dead one gets no
  // stand-up trigger.
  if (!isDead) SetTrigger("StandUp");
  Invoke("Ready", standUpTime);
}

void EnemyActions::ShowHitEffectAtPosition(glm::vec3 pos) {
  const eng::SceneTemplate* effect = eng::Resources::LoadTemplate(kHitEffectResource);
  // A missing effect costs only the picture; the hit itself goes on.
  if (!effect) {
    eng::Log::Warning(std::string("no resource found with name: ") + kHitEffectResource);
    return;
  }
  eng::Instantiate(effect, pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// ---- Set-up ----

void EnemyActions::SetRandomValues() {
  walkSpeed *= eng::Random::Range(0.8f, 1.2f);
  walkBackwardSpeed *= eng::Random::Range(0.8f, 1.2f);
  attackInterval *= eng::Random::Range(0.7f, 1.5f);
  KnockdownTimeout *= eng::Random::Range(0.7f, 1.5f);
  KnockdownUpForce *= eng::Random::Range(0.8f, 1.2f);
  KnockbackForce *= eng::Random::Range(0.7f, 1.5f);
}

std::string EnemyActions::GetRandomName() {
  if (!enemyNamesList) {
    eng::Log::Warning(
        "no list of names was found, please create 'EnemyNames.txt' that contains a list of enemy "
        "names and put it in the 'Resources' folder.");
    return "";
  }
  std::vector<std::string> lines;
  std::string current;
  for (char c : *enemyNamesList) {
    // Either character ends a line, so "A\r\nB" gives "A", an empty line and "B". The loop below
    // draws again on an empty line, and after 100 empty draws the name stays empty.
    if (c == '\n' || c == '\r') {
      lines.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // The last line may have no line break after it; this also keeps the list from being empty when
  // a name is drawn.
  lines.push_back(current);
  std::string name;
  for (int draw = 0; draw < kNameDraws && name.empty(); ++draw) {
    name = lines[eng::Random::Range(0, static_cast<int>(lines.size()))];
  }
  return name;
}

// Only announces the end to the listeners; the object itself is not destroyed here.
void EnemyActions::DestroyUnit() {
  OnUnitDestroy.Raise(gameObject());
}

// ---- Helpers ----

void EnemyActions::ShakeCamera(float intensity) const {
  CamShake::ShakeMainCamera(intensity);
}

// Without a main camera, or without the slow-motion component on it, the hit simply plays at
// normal speed.
void EnemyActions::StartSlowMotion(float duration) const {
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  if (auto* slow = camera->gameObject()->GetComponent<CamSlowMotionDelay>()) {
    slow->StartSlowMotionDelay(duration);
  }
}

float EnemyActions::CapsuleRadius() const {
  return capsule ? capsule->radius() : 0.0f;
}

glm::vec3 EnemyActions::CapsuleCenter() const {
  return capsule ? capsule->center() : glm::vec3(0.0f);
}

float EnemyActions::VerticalSpeed() const {
  return rb ? rb->velocity().y : 0.0f;
}

void EnemyActions::SetTrigger(const std::string& name) {
  if (animator) animator->SetAnimatorTrigger(name);
}

void EnemyActions::SetFloat(const std::string& name, float value) {
  if (animator) animator->SetAnimatorFloat(name, value);
}

bool EnemyActions::Has(const std::vector<UNITSTATE>& states, UNITSTATE s) {
  return std::find(states.begin(), states.end(), s) != states.end();
}

}  // namespace game
