#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighters/DIRECTION.h"
#include "game/fighters/DamageObject.h"
#include "game/fighters/IDamagable.h"
#include "game/fighters/UNITSTATE.h"
#include "game/fighters/UnitAnimator.h"
#include "game/fighters/UnitState.h"
#include "game/fighters/Weapon.h"
#include "game/input/INPUTACTION.h"
#include "game/input/InputManager.h"
// Upward by design: the player's death starts the match's CallLevelFILED.
#include "game/match/Gameplayscript.h"

namespace game {

// The player's fighting: punch and kick chains, jump kicks and ground
// attacks from the input manager's actions, hit boxes at the animations'
// hit frames; and on the receiving side defence, hit reactions, the hit
// series that knocks the player down, and the death.
class PlayerCombat : public eng::Component, public IDamagable<DamageObject> {
 public:
  using Record = std::shared_ptr<DamageObject>;

  // Attacks.
  eng::Ref<UnitAnimator> animator;
  eng::Ref<UnitState> playerState;
  eng::Ref<eng::Rigidbody> rb;
  float hitZRange = 2.0f;
  int attackNum = -1;  // shared by the punch and the kick chain
  std::vector<Record> PunchCombo;
  std::vector<Record> KickCombo;
  Record JumpKickData;
  Record GroundPunchData;
  Record GroundKickData;
  Record lastAttack;
  bool comboContinueOnHit = true;
  bool resetComboChainOnChangeCombo = false;
  float GroundAttackDistance = 1.5f;
  DIRECTION currentDirection{};  // the spawn facing from the first frame, unless set
  bool continuePunchCombo = false;
  bool continueKickCombo = false;
  float lastAttackTime = 0.0f;
  bool targetHit = false;
  bool isDead = false;
  int EnemyLayer = 0;
  int DestroyableObjectLayer = 0;
  int EnvironmentLayer = 0;
  eng::LayerMask HitLayerMask;
  bool isGrounded = false;
  glm::vec3 fixedVelocity{0.0f};
  bool updateVelocity = false;
  eng::Ref<InputManager> inputManager;
  INPUTACTION lastAttackInput = INPUTACTION::NONE;
  DIRECTION lastAttackDirection{};
  std::vector<UNITSTATE> AttackStates = {UNITSTATE::IDLE,  UNITSTATE::WALK, UNITSTATE::JUMPING,
                                         UNITSTATE::PUNCH, UNITSTATE::KICK, UNITSTATE::DEFEND};

  // Defence, hits and knock-downs.
  bool blockAttacksFromBehind = false;
  bool invulnerableDuringJump = false;
  bool canTurnWhileDefending = false;
  float hitRecoveryTime = 0.4f;
  float hitThreshold = 0.2f;
  float hitKnockBackForce = 1.5f;
  int knockdownHitCount = 3;
  float KnockdownTimeout = 0.0f;
  float KnockdownUpForce = 5.0f;
  float KnockbackForce = 4.0f;
  float KnockdownStandUpTime = 0.8f;
  std::string knockdownVoiceSFX;
  std::string hitVoiceSFX;
  std::string DeathVoiceSFX;
  std::string defenceHitSFX;
  int hitKnockDownCount = 0;
  int hitKnockDownResetTime = 2;  // whole seconds
  float LastHitTime = 0.0f;
  eng::Ref<Gameplayscript> gameplayscript;
  std::vector<UNITSTATE> HitableStates = {
      UNITSTATE::DEFEND,     UNITSTATE::HIT,        UNITSTATE::IDLE,  UNITSTATE::LAND,
      UNITSTATE::PUNCH,      UNITSTATE::KICK,       UNITSTATE::THROW, UNITSTATE::WALK,
      UNITSTATE::GROUNDKICK, UNITSTATE::GROUNDPUNCH};
  std::vector<UNITSTATE> DefendStates = {UNITSTATE::IDLE, UNITSTATE::DEFEND, UNITSTATE::WALK};

  // Items: the hand bone held weapons hang from (and projectiles leave from),
  // the pickup stood at, the weapon held, and where held weapons sit by their tag.
  eng::Ref<eng::SceneObject> weaponBone;
  eng::Ref<eng::SceneObject> itemInRange;
  std::shared_ptr<Weapon> currentWeapon;
  eng::Ref<eng::SceneObject> gun;
  eng::Ref<eng::SceneObject> knife;
  eng::Ref<eng::SceneObject> ball;

  PlayerCombat();

  void OnEnable() override;
  void OnDisable() override;
  // The other components of the player exist; the bridge may be on a child.
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  // Animators have advanced: their root motion moves the whole player.
  void LateUpdate() override;

  void CombatInputEvent(INPUTACTION action);
  void MovementInputEvent(glm::vec2 v);
  void CheckForHit();
  void Ready();
  bool NearbyEnemyDown();
  bool isFacingTarget(eng::SceneObject* g) const;
  void TurnToDir(DIRECTION dir);
  void SetVelocity(glm::vec3 v);
  void doAttack(const Record& d, UNITSTATE state, INPUTACTION input);

  void Hit(DamageObject& d) override;
  void Defend(bool defend);
  void Defend(DamageObject& d);
  void UpdateHitCounter();
  bool IsGrounded() const;
  void Death();
  eng::Routine KnockDownSequence(eng::Ref<eng::SceneObject> inflictor);
  eng::Routine ReStartLevel();

  void ItemInRange(eng::SceneObject* item);
  void ItemOutOfRange(eng::SceneObject* item);
  void interactWithItem();
  void pickupItem();
  void equipWeapon(std::shared_ptr<Weapon> w);
  std::shared_ptr<Weapon> GetCurrentWeapon() const;
  void useCurrentWeapon();
  eng::Routine destroyCurrentWeapon(float delay);

 private:
  // The item side: a punch may pick up or swing a weapon, a landed swing wears it.
  bool ItemTakesPunch();
  void WeaponLanded();
  void PunchInput();
  void KickInput();
  void AdvanceChain(const std::vector<Record>& combo, bool queued);
  void ContinueChain(const std::vector<Record>& combo, UNITSTATE state, INPUTACTION input);
  bool InsideComboWindow() const;
  void JumpKick();
  eng::Routine JumpKickRoutine();
  std::vector<eng::Collider*> HitBox(DIRECTION facing) const;
  void KnockDown(DamageObject& d);
  void HitReaction(DamageObject& d);
  void PlayAtPlayer(const std::string& sfx) const;
  void ShakeCamera(float intensity) const;
  void FindWeaponAnchors();
  void PlaceInHand(eng::SceneObject* held) const;
  UNITSTATE state() const;
  void setState(UNITSTATE s);
  static bool Has(const std::vector<UNITSTATE>& states, UNITSTATE s);

  eng::Event<glm::vec2>::Token inputToken_ = 0;
  eng::Event<INPUTACTION>::Token actionToken_ = 0;
};

}  // namespace game
