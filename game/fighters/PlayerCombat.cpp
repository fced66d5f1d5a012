/*
 * Turns input actions into attacks and incoming blows into reactions, with the shared UnitState
 * deciding what is allowed at each moment. An attack goes through doAttack or useCurrentWeapon,
 * which store it in lastAttack for the hit box and schedule Ready; Ready then plays a queued chain
 * step or returns to IDLE. A blow enters at Hit and ends as a block, a hit reaction, a knock-down
 * or, through the health component, Death. Velocities are only requested by these paths and reach
 * the rigid body in FixedUpdate.
 */
#include "game/fighters/PlayerCombat.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/audio/GlobalAudioPlayer.h"
// Upward by design: ground attacks look for lying opponents, the death stops the
// registry, a hit records its striker for the player's partner, "GameOver" opens.
#include "game/enemies/EnemyActions.h"
#include "game/enemies/EnemyManager.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/KnockDownMotion.h"
#include "game/fighters/PlayerMovement.h"
#include "game/match/CheatPartner.h"
#include "game/presentation/CamShake.h"
#include "game/presentation/UIManager.h"

namespace game {

namespace {

constexpr float kSfxHeight = 1.0f;  // sounds "at the player" come from its chest
// The ground ray reaches this far below the capsule, so a body resting on the floor still counts
// as grounded.
constexpr float kGroundRayMargin = 0.1f;
constexpr float kJumpKickStartDelay = 0.1f;
constexpr float kHitShake = 0.1f;
constexpr float kLandingShake = 0.3f;
constexpr float kHitPush = 1.5f;
constexpr float kLevelFailedDelay = 2.0f;
constexpr float kGameOverDelay = 2.0f;
constexpr float kGameOverFade = 1.3f;
// Must stay below kPickupDuration, so the item is taken while the state is still PICKUPITEM.
constexpr float kPickupTakeTime = 0.2f;
constexpr float kPickupDuration = 0.3f;

float now() {
  return static_cast<float>(eng::Time::time);
}

// Negative input faces Left, and Left looks towards larger world x, as isFacingTarget shows. Zero
// would give Right, so the caller filters it out.
DIRECTION FacingOfInput(float x) {
  return -x > 0.0f ? DIRECTION::Left : DIRECTION::Right;
}

// Null for an index outside the list or an empty entry. attackNum starts at -1 and a combo may be
// empty, so callers rely on this check.
const PlayerCombat::Record* RecordAt(const std::vector<PlayerCombat::Record>& combo, int index) {
  if (index < 0 || index >= static_cast<int>(combo.size()) || !combo[index]) return nullptr;
  return &combo[index];
}

// A record without an animation trigger counts as not set up, and the attack is not started.
bool Usable(const PlayerCombat::Record* d) {
  return d && *d && !(*d)->animTrigger.empty();
}

IDamagable<DamageObject>* DamagableOf(eng::SceneObject* object) {
  return object ? object->GetComponent<IDamagable<DamageObject>>() : nullptr;
}

}  // namespace

// Invoke finds Ready and pickupItem by these strings, so a renamed method needs its string changed
// here and in the Invoke calls.
PlayerCombat::PlayerCombat() {
  Expose("Ready", &PlayerCombat::Ready);
  Expose("CheckForHit", &PlayerCombat::CheckForHit);
  Expose("Death", &PlayerCombat::Death);
  Expose("ItemInRange", &PlayerCombat::ItemInRange);
  Expose("ItemOutOfRange", &PlayerCombat::ItemOutOfRange);
  Expose("pickupItem", &PlayerCombat::pickupItem);
}

void PlayerCombat::OnEnable() {
  // The events are static and the handlers capture this, so OnDisable must unsubscribe both or
  // they would run on a component that is disabled or gone.
  actionToken_ = InputManager::onCombatInputEvent.Subscribe(
      [this](INPUTACTION action) { CombatInputEvent(action); });
  inputToken_ =
      InputManager::onInputEvent.Subscribe([this](glm::vec2 v) { MovementInputEvent(v); });
}

void PlayerCombat::OnDisable() {
  InputManager::onCombatInputEvent.Unsubscribe(actionToken_);
  InputManager::onInputEvent.Unsubscribe(inputToken_);
}

void PlayerCombat::Start() {
  animator = GetComponentInChildren<UnitAnimator>();
  playerState = GetComponent<UnitState>();
  rb = GetComponent<eng::Rigidbody>();
  inputManager = eng::FindObjectOfType<InputManager>();
  if (eng::SceneObject* script = eng::SceneObject::Find("GamePlayScript")) {
    gameplayscript = script->GetComponent<Gameplayscript>();
  } else {
    eng::Log::Info("I have not founded the gameobject");
  }
  FindWeaponAnchors();
  // Until the stick is touched the hit boxes go the way the fighter was placed.
  if (currentDirection == DIRECTION{}) currentDirection = FacingOfForward(transform().forward());
  EnemyLayer = eng::LayerMask::NameToLayer("Enemy");
  DestroyableObjectLayer = eng::LayerMask::NameToLayer("DestroyableObject");
  EnvironmentLayer = eng::LayerMask::NameToLayer("Environment");
  // Layer numbers become mask bits: layer 8 would add 256. Only these two layers can be found by
  // the hit box.
  HitLayerMask = (1 << DestroyableObjectLayer) | (1 << EnemyLayer);
  const std::string& name = gameObject()->name;
  if (!animator) eng::Log::Error("No player animator found inside " + name);
  if (!playerState) eng::Log::Error("No playerState component found on " + name);
  if (!rb) eng::Log::Error("No rigidbody component found on " + name);
  // JUMPING is not in the default list, so a jumping player can be hit only after this line has
  // run.
  if (!invulnerableDuringJump) HitableStates.push_back(UNITSTATE::JUMPING);
}

void PlayerCombat::Update() {
  if (animator) isGrounded = animator->GetAnimatorBool("isGrounded");
  // Called with the key up as well as down: the call with false is what ends DEFEND.
  if (!isDead && isGrounded && Has(DefendStates, state())) Defend(InputManager::isDefendKeyDown());
}

void PlayerCombat::FixedUpdate() {
  if (!updateVelocity) return;
  if (rb) rb->SetVelocity(fixedVelocity);
  // Each request is applied once. After that physics is free to change the velocity until the next
  // SetVelocity.
  updateVelocity = false;
}

void PlayerCombat::LateUpdate() {
  if (!animator || !animator->appliesRootMotion()) return;
  eng::Transform& model = animator->transform();
  glm::vec3 offset = model.localPosition();
  if (offset == glm::vec3(0.0f)) return;
  // The model's offset is cleared as it is passed on to the player. Left in place, it would be
  // added again every frame.
  model.SetLocalPosition(glm::vec3(0.0f));
  float sign = -static_cast<float>(currentDirection);
  transform().SetPosition(transform().position() + offset * sign);
}

// ---- Attacks ----

void PlayerCombat::CombatInputEvent(INPUTACTION action) {
  if (!Has(AttackStates, state()) || isDead) return;
  // An item in reach or a held weapon claims the punch before ground attacks and the chain are
  // considered.
  if (action == INPUTACTION::PUNCH && ItemTakesPunch()) return;
  // The check for PUNCH keeps a running chain going: a second press is queued even if an opponent
  // has just gone down. Once this branch is entered the press is used up, even when no ground
  // punch is set up.
  if (action == INPUTACTION::PUNCH && state() != UNITSTATE::PUNCH && NearbyEnemyDown() &&
      isGrounded) {
    if (Usable(&GroundPunchData)) doAttack(GroundPunchData, UNITSTATE::GROUNDPUNCH, action);
    return;
  }
  // From -1 the next advance lands on step 0, so the new chain begins at its first attack.
  if (resetComboChainOnChangeCombo && lastAttackInput != action) attackNum = -1;
  if (action == INPUTACTION::PUNCH) PunchInput();
  if (action == INPUTACTION::KICK) KickInput();
}

// Picking up needs empty hands; with a weapon held the same press swings it, even beside another
// item. In the air neither applies and the punch goes on to the jump kick.
bool PlayerCombat::ItemTakesPunch() {
  if (itemInRange && isGrounded && !currentWeapon) {
    interactWithItem();
    return true;
  }
  if (isGrounded && currentWeapon) {
    useCurrentWeapon();
    return true;
  }
  return false;
}

void PlayerCombat::PunchInput() {
  UNITSTATE s = state();
  // The press has three outcomes: on the ground and not attacking it starts a step, during a punch
  // it queues the next one, and in the air it becomes a jump kick.
  if (s != UNITSTATE::PUNCH && s != UNITSTATE::KICK && isGrounded) {
    AdvanceChain(PunchCombo, continuePunchCombo);
    const Record* d = RecordAt(PunchCombo, attackNum);
    if (Usable(d)) doAttack(*d, UNITSTATE::PUNCH, INPUTACTION::PUNCH);
  } else if (s == UNITSTATE::PUNCH && !continuePunchCombo && isGrounded &&
             attackNum < static_cast<int>(PunchCombo.size()) - 1) {
    // One press is remembered at most, and Ready plays it when the current punch ends. The last
    // step accepts none: with three punches, attackNum 2 fails the test above.
    continuePunchCombo = true;
    continueKickCombo = false;
  } else if (!isGrounded) {
    JumpKick();
  }
}

void PlayerCombat::KickInput() {
  UNITSTATE s = state();
  // The air test comes first so that a lying opponent below cannot turn a jump kick into a ground
  // kick.
  if (!isGrounded) {
    JumpKick();
  } else if (s != UNITSTATE::KICK && NearbyEnemyDown()) {
    if (Usable(&GroundKickData)) doAttack(GroundKickData, UNITSTATE::GROUNDKICK, INPUTACTION::KICK);
  } else if (s != UNITSTATE::KICK && s != UNITSTATE::PUNCH) {
    AdvanceChain(KickCombo, continueKickCombo);
    // Kick steps are taken as they are: a missing entry is the only one skipped.
    if (const Record* d = RecordAt(KickCombo, attackNum)) {
      doAttack(*d, UNITSTATE::KICK, INPUTACTION::KICK);
    }
  } else if (s == UNITSTATE::KICK && !continueKickCombo &&
             attackNum < static_cast<int>(KickCombo.size()) - 1) {
    continueKickCombo = true;
    continuePunchCombo = false;
  }
}

// Picks the step for a press made outside a running punch or kick. With a duration of 0.5 and a
// comboResetTime of 0.3, a press 0.6 s after step 0 began gives step 1, while one at 0.9 s starts
// over at 0. The last step is also followed by 0.
void PlayerCombat::AdvanceChain(const std::vector<Record>& combo, bool queued) {
  if (InsideComboWindow() && !queued && attackNum < static_cast<int>(combo.size()) - 1) {
    attackNum += 1;
  } else {
    attackNum = 0;
  }
}

bool PlayerCombat::InsideComboWindow() const {
  // The window is measured from the attack's start, so about comboResetTime remains once Ready has
  // run. Before the first attack there is no record and the chain opens at 0.
  return lastAttack && now() < lastAttackTime + lastAttack->duration + lastAttack->comboResetTime;
}

void PlayerCombat::JumpKick() {
  if (!Usable(&JumpKickData)) return;
  doAttack(JumpKickData, UNITSTATE::JUMPKICK, INPUTACTION::KICK);
  StartRoutine("JumpKickRoutine", JumpKickRoutine());
}

// The record must not be null; callers check it first. It is shared rather than copied, so the
// inflictor written here is what the struck target reads in Hit.
void PlayerCombat::doAttack(const Record& d, UNITSTATE s, INPUTACTION input) {
  if (animator) animator->SetAnimatorTrigger(d->animTrigger);
  setState(s);
  lastAttack = d;
  d->inflictor = gameObject();
  lastAttackTime = now();
  lastAttackInput = input;
  // Keeps the facing at the start of the attack for CheckForHit, since the stick may change
  // currentDirection before the hit frame.
  lastAttackDirection = currentDirection;
  TurnToDir(currentDirection);
  SetVelocity(glm::vec3(0.0f));
  // A jump kick has no fixed end: it lasts until the state changes, which also ends
  // JumpKickRoutine.
  if (s != UNITSTATE::JUMPKICK) Invoke("Ready", d->duration);
}

void PlayerCombat::Ready() {
  // When chains need a landed hit, a miss drops the queued step. Setting the time to zero also
  // closes the combo window, so the next press starts a new chain.
  if (comboContinueOnHit && !targetHit) {
    continuePunchCombo = false;
    continueKickCombo = false;
    lastAttackTime = 0.0f;
  }
  if (continuePunchCombo) {
    ContinueChain(PunchCombo, UNITSTATE::PUNCH, INPUTACTION::PUNCH);
  } else if (continueKickCombo) {
    ContinueChain(KickCombo, UNITSTATE::KICK, INPUTACTION::KICK);
  } else {
    setState(UNITSTATE::IDLE);
  }
}

void PlayerCombat::ContinueChain(const std::vector<Record>& combo, UNITSTATE s, INPUTACTION input) {
  // Cleared before the next attack starts, so each queued press buys a single step.
  continuePunchCombo = false;
  continueKickCombo = false;
  attackNum = attackNum < static_cast<int>(combo.size()) - 1 ? attackNum + 1 : 0;
  const Record* d = RecordAt(combo, attackNum);
  if (Usable(d)) doAttack(*d, s, input);
}

void PlayerCombat::MovementInputEvent(glm::vec2 v) {
  // A centred stick keeps the last facing. This only records the direction; TurnToDir rotates the
  // player.
  if (v.x != 0.0f) currentDirection = FacingOfInput(v.x);
}

void PlayerCombat::TurnToDir(DIRECTION dir) {
  // The player's forward runs along z although the fight runs along x, so facing shows up as the
  // sign of z.
  glm::vec3 forward(0.0f, 0.0f, -static_cast<float>(dir));
  transform().SetRotation(eng::Rotation::LookRotation(forward));
}

// Holds one request for the next physics step; a later call before that step replaces it.
void PlayerCombat::SetVelocity(glm::vec3 v) {
  fixedVelocity = v;
  updateVelocity = true;
}

// Needs lastAttack to be set. The box takes half sizes: a CollSize of 1 and a hitZRange of 2 give
// (0.5, 0.5, 1). The identity rotation keeps it aligned with the world axes, so only the sign of
// facing moves it to one side.
std::vector<eng::Collider*> PlayerCombat::HitBox(DIRECTION facing) const {
  const DamageObject& d = *lastAttack;
  glm::vec3 centre = transform().position() +
                     glm::vec3(d.collDistance * static_cast<float>(facing), d.collHeight, 0.0f);
  glm::vec3 half(d.CollSize * 0.5f, d.CollSize * 0.5f, hitZRange * 0.5f);
  return eng::Physics::OverlapBox(centre, half, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), HitLayerMask);
}

void PlayerCombat::CheckForHit() {
  if (!lastAttack) return;
  std::vector<eng::Collider*> found = HitBox(lastAttackDirection);
  // A target with several colliders in the box is hit once for each.
  for (eng::Collider* collider : found) {
    if (auto* target = DamagableOf(collider->gameObject())) {
      target->Hit(*lastAttack);
      targetHit = true;
    }
  }
  if (found.empty()) targetHit = false;
  // Wear is reported once per check, however many targets the swing reached.
  if (lastAttackInput == INPUTACTION::WEAPONATTACK && targetHit) WeaponLanded();
}

void PlayerCombat::WeaponLanded() {
  if (currentWeapon) currentWeapon->onHitSomething();
}

eng::Routine PlayerCombat::JumpKickRoutine() {
  if (animator) animator->SetAnimatorBool("JumpKickActive", true);
  std::vector<eng::Ref<eng::SceneObject>> alreadyHit;
  co_await eng::Seconds(kJumpKickStartDelay);
  while (state() == UNITSTATE::JUMPKICK) {
    for (eng::Collider* collider : HitBox(currentDirection)) {
      eng::SceneObject* object = collider->gameObject();
      // The box is tested every frame of the kick, so without this list one kick would strike the
      // same object again and again. Objects that take no damage are listed too.
      if (std::find(alreadyHit.begin(), alreadyHit.end(), object) != alreadyHit.end()) continue;
      alreadyHit.emplace_back(object);
      if (auto* target = DamagableOf(object)) {
        target->Hit(*lastAttack);
        ShakeCamera(kHitShake);
      }
    }
    co_await eng::NextFrame();
  }
}

// False for no object and for one at exactly the same x. A blow without an inflictor therefore
// counts as coming from behind.
bool PlayerCombat::isFacingTarget(eng::SceneObject* g) const {
  if (!g) return false;
  float gx = g->transform().position().x;
  float px = transform().position().x;
  return (gx > px && currentDirection == DIRECTION::Left) ||
         (gx < px && currentDirection == DIRECTION::Right);
}

// Only the nearest opponent in front, closer than GroundAttackDistance, decides. With the default
// 1.5, one standing at 0.8 hides one lying at 1.2 and the answer is false.
bool PlayerCombat::NearbyEnemyDown() {
  eng::SceneObject* nearest = nullptr;
  float nearestDistance = GroundAttackDistance;
  glm::vec3 pos = transform().position();
  for (const auto& enemy : EnemyManager::activeEnemies) {
    if (!enemy || !isFacingTarget(enemy.get())) continue;
    float distance = glm::distance(enemy->transform().position(), pos);
    if (distance < nearestDistance) {
      nearest = enemy.get();
      nearestDistance = distance;
    }
  }
  auto* actions = nearest ? nearest->GetComponent<EnemyActions>() : nullptr;
  return actions && actions->enemyState == UNITSTATE::KNOCKDOWNGROUNDED;
}

// ---- Defence, hits and knock-downs ----

void PlayerCombat::Defend(bool defend) {
  if (animator) animator->SetAnimatorBool("Defend", defend);
  if (!defend) {
    setState(UNITSTATE::IDLE);
    return;
  }
  if (!canTurnWhileDefending) {
    // Takes the facing back from the body's rotation, undoing any stick input during the block.
    // Rounding matters at the edge: a yaw of 179.9 would otherwise read as Right.
    float yaw = std::round(transform().eulerAngles().y);
    currentDirection = yaw >= 180.0f && yaw <= 256.0f ? DIRECTION::Left : DIRECTION::Right;
  }
  TurnToDir(currentDirection);
  // A blocked blow pushes the guard back; holding the block stands still otherwise.
  if (!animator || !animator->IsPushing()) SetVelocity(glm::vec3(0.0f));
  setState(UNITSTATE::DEFEND);
}

void PlayerCombat::Hit(DamageObject& d) {
  eng::SceneObject* inflictor = d.inflictor.get();
  eng::Log::Info("In Hit damage : " + (inflictor ? inflictor->name : std::string()));
  // Recorded before the filters below, so even a blow that is then ignored names its striker.
  CheatPartner::inflictorOfPlayer = inflictor;
  // With the default 0.2, a blow 0.1 s after the last one that counted is ignored. Blocked blows
  // do not set LastHitTime and so open no such pause.
  if (now() < LastHitTime + hitThreshold) return;
  if (!Has(HitableStates, state())) return;
  // Drops a pending Ready, which would otherwise end the coming reaction early with a return to
  // IDLE.
  CancelInvoke();
  ShakeCamera(kHitShake);
  if (state() == UNITSTATE::DEFEND && !d.DefenceOverride &&
      (isFacingTarget(inflictor) || blockAttacksFromBehind)) {
    Defend(d);
    return;
  }
  if (animator) animator->SetAnimatorBool("Defend", false);
  // Must come before LastHitTime is set below, because the counter compares the current time with
  // the previous hit.
  UpdateHitCounter();
  LastHitTime = now();
  if (animator) animator->ShowHitEffect();
  if (auto* health = GetComponent<HealthSystem>()) {
    health->SubstractHealth(d.damage);
    if (health->CurrentHp == 0) return;  // "Death" takes over
  }
  // A blow knocks down when it completes the series, when the player is off the ground, or when
  // its record demands it.
  bool knockDown = hitKnockDownCount >= knockdownHitCount || !IsGrounded() || d.knockDown;
  if (knockDown && state() != UNITSTATE::KNOCKDOWN) {
    KnockDown(d);
  } else {
    HitReaction(d);
  }
}

void PlayerCombat::KnockDown(DamageObject& d) {
  // The next series counts from the start, and any older sequence is stopped so that two never
  // steer the body at once.
  hitKnockDownCount = 0;
  StopRoutine("KnockDownSequence");
  StartRoutine("KnockDownSequence", KnockDownSequence(d.inflictor));
  PlayAtPlayer(d.hitSFX);
  PlayAtPlayer(knockdownVoiceSFX);
}

void PlayerCombat::HitReaction(DamageObject& d) {
  if (animator) animator->SetAnimatorTrigger("Hit" + std::to_string(eng::Random::Range(1, 3)));
  if (animator) animator->ShowHitReaction(d.inflictor.get());
  SetVelocity(glm::vec3(0.0f));
  setState(UNITSTATE::HIT);
  // The push runs along the facing: backwards when facing the attacker.
  float force = isFacingTarget(d.inflictor.get()) ? -kHitPush : kHitPush;
  if (animator) animator->AddForce(force);
  PlayAtPlayer(d.hitSFX);
  PlayAtPlayer(hitVoiceSFX);
  Invoke("Ready", hitRecoveryTime);
}

void PlayerCombat::Defend(DamageObject& d) {
  if (animator) animator->ShowDefendEffect();
  PlayAtPlayer(defenceHitSFX);
  float force = isFacingTarget(d.inflictor.get()) ? -hitKnockBackForce : hitKnockBackForce;
  if (animator) animator->AddForce(force);
}

void PlayerCombat::UpdateHitCounter() {
  if (now() - LastHitTime < static_cast<float>(hitKnockDownResetTime)) {
    hitKnockDownCount += 1;
  } else {
    hitKnockDownCount = 1;
  }
  LastHitTime = now();
}

// Asks physics directly, unlike the isGrounded field, which copies the animator's flag. A capsule
// of height 2 at scale 1 casts 1.1 down from its centre, against the Environment layer only.
bool PlayerCombat::IsGrounded() const {
  auto* body = GetComponent<eng::CapsuleCollider>();
  glm::vec3 centre = body ? body->center() : glm::vec3(0.0f);
  float halfHeight = body ? body->height() * 0.5f * transform().lossyScale().y : 0.0f;
  return eng::Physics::Raycast(transform().position() + centre, glm::vec3(0.0f, -1.0f, 0.0f),
                               halfHeight + kGroundRayMargin, 1 << EnvironmentLayer);
}

eng::Routine PlayerCombat::KnockDownSequence(eng::Ref<eng::SceneObject> inflictor) {
  setState(UNITSTATE::KNOCKDOWN);
  if (animator) animator->StopAllRoutines();
  co_await eng::NextPhysicsStep();

  // Face the attacker, then fly away from it.
  int dir = KnockDownMotion::AttackerSide(inflictor.get(), transform().position().x, -1);
  // The side serves both as the facing and as the sign for Throw: with 1 the attacker is at larger
  // x and the body flies towards smaller x.
  currentDirection = static_cast<DIRECTION>(dir);
  TurnToDir(currentDirection);
  if (auto* movement = GetComponent<PlayerMovement>()) {
    movement->CancelJump();
    movement->SetDirection(currentDirection);
  }
  // Throw and Slide move the body through SetVelocity, so their pushes also wait for FixedUpdate.
  // Both lambdas use this component, which must outlive the sequence.
  const KnockDownMotion::Body body{[this] { return IsGrounded(); },
                                   [this](glm::vec3 v) { SetVelocity(v); }, rb};
  if (animator) animator->SetAnimatorTrigger("KnockDown_Up");
  co_await KnockDownMotion::Throw(body, KnockbackForce, KnockdownUpForce, dir);

  if (animator) animator->SetAnimatorTrigger("KnockDown_Down");
  co_await KnockDownMotion::Fall(body);

  if (animator) animator->SetAnimatorTrigger("KnockDown_End");
  ShakeCamera(kLandingShake);
  if (animator) animator->ShowDustEffectLand();
  GlobalAudioPlayer::PlaySFXAtPosition("Drop", transform().position());

  if (rb) co_await KnockDownMotion::Slide(body, eng::NextFrame());
  SetVelocity(glm::vec3(0.0f));
  co_await eng::Seconds(KnockdownTimeout);

  if (animator) animator->SetAnimatorTrigger("StandUp");
  // By default neither STANDUP nor KNOCKDOWN is in AttackStates, DefendStates or HitableStates, so
  // the player can neither act nor be hit until IDLE returns.
  setState(UNITSTATE::STANDUP);
  co_await eng::Seconds(KnockdownStandUpTime);
  setState(UNITSTATE::IDLE);
}

void PlayerCombat::Death() {
  if (isDead) return;
  isDead = true;
  // Stopping comes before the two routines started below, or it would end them as well. It also
  // breaks off a knock-down that would later set the state to IDLE.
  StopAllRoutines();
  if (animator) animator->StopAllRoutines();
  CancelInvoke();
  SetVelocity(glm::vec3(0.0f));
  PlayAtPlayer(DeathVoiceSFX);
  if (animator) animator->SetAnimatorBool("Death", true);
  EnemyManager::PlayerHasDied();
  StartRoutine("ReStartLevel", ReStartLevel());
  if (gameplayscript) {
    StartRoutine("CallLevelFILED", gameplayscript->CallLevelFILED(kLevelFailedDelay));
  }
}

eng::Routine PlayerCombat::ReStartLevel() {
  co_await eng::Seconds(kGameOverDelay);
  eng::Ref<UIManager> ui = eng::FindObjectOfType<UIManager>();
  if (!ui) co_return;
  if (ui->UI_fader) {
    ui->UI_fader->gameObject()->SetActive(true);  // the fader rests switched off
    ui->UI_fader->Fade(UIFader::FADE::FadeOut, kGameOverFade, 0.0f);
  }
  co_await eng::Seconds(kGameOverFade);
  // Checked again because the UIManager may have gone during the fade. The menu opens about 3.3 s
  // after the death, with or without a fader.
  if (ui) ui->ShowMenu("GameOver", true);
}

// ---- Items and weapons ----

void PlayerCombat::FindWeaponAnchors() {
  gun = eng::SceneObject::Find("Gun");
  knife = eng::SceneObject::Find("Knife");
  ball = eng::SceneObject::Find("Ball");
}

void PlayerCombat::ItemInRange(eng::SceneObject* item) {
  itemInRange = item;
}

void PlayerCombat::ItemOutOfRange(eng::SceneObject* item) {
  // Only the remembered item is cleared: after entering B's range while still in A's, leaving A
  // keeps B.
  if (itemInRange == item) itemInRange = nullptr;
}

void PlayerCombat::interactWithItem() {
  if (!itemInRange) return;
  if (animator) animator->SetAnimatorTrigger("Pickup");
  setState(UNITSTATE::PICKUPITEM);
  SetVelocity(glm::vec3(0.0f));
  Invoke("Ready", kPickupDuration);
  Invoke("pickupItem", kPickupTakeTime);
}

void PlayerCombat::pickupItem() {
  // The item may have gone out of range since the pickup began, so it is checked again here.
  if (itemInRange) itemInRange->SendMessage("OnPickup", gameObject());
}

void PlayerCombat::equipWeapon(std::shared_ptr<Weapon> w) {
  if (!w) return;
  // Set before the prefab checks, so a weapon without a hand model can still be used. The object
  // is shared with the caller, and its use count with it.
  currentWeapon = w;
  if (w->damageObject) w->damageObject->inflictor = gameObject();
  if (!w->playerHandPrefab) return;
  eng::Transform* hand = weaponBone ? &weaponBone->transform() : nullptr;
  eng::SceneObject* held = eng::Instantiate(w->playerHandPrefab, hand);
  if (!held) return;
  w->playerHand = held;
  PlaceInHand(held);
  eng::Log::Info(held->name);
}

void PlayerCombat::PlaceInHand(eng::SceneObject* held) const {
  eng::SceneObject* anchor = nullptr;
  if (held->CompareTag("knife")) {
    anchor = knife.get();
  } else if (held->CompareTag("gun")) {
    anchor = gun.get();
  } else if (held->CompareTag("ball")) {
    anchor = ball.get();
  } else {
    return;  // placed by its template
  }
  if (!anchor) {
    eng::Log::Warning("No anchor object found for the weapon tagged " + held->tag);
    return;
  }
  // Copies the anchor's world placement once; from then on the held object moves with the bone it
  // was created under.
  held->transform().SetPosition(anchor->transform().position());
  held->transform().SetRotation(anchor->transform().rotation());
}

std::shared_ptr<Weapon> PlayerCombat::GetCurrentWeapon() const {
  return currentWeapon;
}

void PlayerCombat::useCurrentWeapon() {
  std::shared_ptr<Weapon> w = currentWeapon;
  if (!w || !w->damageObject) return;
  setState(UNITSTATE::USEWEAPON);
  TurnToDir(currentDirection);
  SetVelocity(glm::vec3(0.0f));

  lastAttackInput = INPUTACTION::WEAPONATTACK;
  lastAttackTime = now();
  // A swing stores its record as an attack does, so CheckForHit and HitBox treat it like a punch.
  lastAttack = w->damageObject;
  lastAttack->inflictor = gameObject();
  lastAttackDirection = currentDirection;

  if (!lastAttack->animTrigger.empty() && animator)
    animator->SetAnimatorTrigger(lastAttack->animTrigger);
  if (!w->useSound.empty()) GlobalAudioPlayer::PlaySFX(w->useSound);
  Invoke("Ready", lastAttack->duration);

  // An on-hit weapon counts only landed hits, but its last swing takes it whether it lands or not.
  if (w->degenerateType == DEGENERATETYPE::DEGENERATEONUSE) {
    // The use is counted before the test, so 0 marks this swing as the last. Removal waits for the
    // attack's duration, which keeps the weapon in hand until the swing is over.
    w->useWeapon();
    if (w->timesToUse == 0) {
      StartRoutine("destroyCurrentWeapon", destroyCurrentWeapon(lastAttack->duration));
    }
  } else if (w->timesToUse == 1) {
    StartRoutine("destroyCurrentWeapon", destroyCurrentWeapon(lastAttack->duration));
  }
}

eng::Routine PlayerCombat::destroyCurrentWeapon(float delay) {
  co_await eng::Seconds(delay);
  // Read after the wait, so it acts on the weapon held now and does nothing if there is none.
  std::shared_ptr<Weapon> w = currentWeapon;
  if (!w) co_return;
  // An on-hit weapon's last hit already sounded as the break.
  if (w->degenerateType == DEGENERATETYPE::DEGENERATEONUSE) {
    GlobalAudioPlayer::PlaySFX(w->breakSound);
  }
  if (w->playerHand) eng::Destroy(w->playerHand.get());
  w->BreakWeapon();
  currentWeapon = nullptr;
}

// ---- Helpers ----

void PlayerCombat::PlayAtPlayer(const std::string& sfx) const {
  GlobalAudioPlayer::PlaySFXAtPosition(sfx,
                                       transform().position() + glm::vec3(0.0f, kSfxHeight, 0.0f));
}

void PlayerCombat::ShakeCamera(float intensity) const {
  CamShake::ShakeMainCamera(intensity);
}

// Without a UnitState component the player reads as IDLE and setState has no effect, so the state
// checks still get an answer.
UNITSTATE PlayerCombat::state() const {
  return playerState ? playerState->currentState : UNITSTATE::IDLE;
}

void PlayerCombat::setState(UNITSTATE s) {
  if (playerState) playerState->currentState = s;
}

bool PlayerCombat::Has(const std::vector<UNITSTATE>& states, UNITSTATE s) {
  return std::find(states.begin(), states.end(), s) != states.end();
}

}  // namespace game
