#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/ENEMYTACTIC.h"
#include "game/enemies/RANGE.h"
#include "game/fighters/DIRECTION.h"
#include "game/fighters/DamageObject.h"
#include "game/fighters/IDamagable.h"
#include "game/fighters/UNITSTATE.h"
#include "game/fighters/UnitAnimator.h"

namespace game {

// The body of every opponent: walking with ground, wall and edge checks,
// turning, attacking, and taking hits (defence, reaction, knock-down, hits
// on the ground). The decision component derives from it and drives it
// through the three hooks below.
class EnemyActions : public eng::Component, public IDamagable<DamageObject> {
 public:
  using Record = std::shared_ptr<DamageObject>;
  using UnitEventHandler = eng::Event<eng::SceneObject*>;

  // Raised with the unit's object when an opponent is done for; the waves count it.
  static inline UnitEventHandler OnUnitDestroy;

  eng::Ref<eng::SceneObject> target;
  eng::Ref<UnitAnimator> animator;
  eng::Ref<eng::SceneObject> GFX;
  eng::Ref<eng::Rigidbody> rb;
  eng::Ref<eng::CapsuleCollider> capsule;
  std::vector<Record> AttackList;
  bool PickRandomAttack = false;
  float hitZRange = 2.0f;
  float defendChance = 0.0f;  // percent
  float hitRecoveryTime = 0.4f;
  float standUpTime = 1.1f;
  bool canDefendDuringAttack = false;
  bool AttackPlayerAirborne = false;
  Record lastAttack;
  int AttackCounter = 0;
  bool canHitEnemies = false;
  bool canHitDestroyableObjects = false;
  float lastAttackTime = 0.0f;
  bool pickARandomName = false;
  std::optional<std::string> enemyNamesList;  // one name per line
  std::string enemyName;                      // shown by the opponent's health bar
  float attackRangeDistance = 1.4f;
  float closeRangeDistance = 2.0f;
  float midRangeDistance = 3.0f;
  float farRangeDistance = 4.5f;
  float RangeMarging = 1.0f;
  float walkSpeed = 1.95f;
  float walkBackwardSpeed = 1.2f;
  float sightDistance = 10.0f;
  float attackInterval = 1.2f;
  float rotationSpeed = 15.0f;  // radians per second
  float lookaheadDistance = 0.0f;
  bool ignoreCliffs = false;
  float KnockdownTimeout = 0.0f;
  float KnockdownUpForce = 5.0f;
  float KnockbackForce = 4.0f;
  eng::LayerMask HitLayerMask;
  eng::LayerMask CollisionLayer;
  bool randomizeValues = true;
  float zSpreadMultiplier = 2.0f;
  RANGE range = RANGE::ATTACKRANGE;
  ENEMYTACTIC enemyTactic = ENEMYTACTIC::ENGAGE;
  UNITSTATE enemyState = UNITSTATE::IDLE;
  DIRECTION currentDirection{};  // 0 until first set
  bool targetSpotted = false;
  bool cliffSpotted = false;
  bool wallspotted = false;
  bool isGrounded = false;
  std::optional<float> groundProbeHeight;  // the capsule's centre when the ground was last probed
  bool isDead = false;
  glm::vec3 moveDirection{0.0f};
  float distance = 0.0f;
  glm::vec3 fixedVelocity{0.0f};
  bool updateVelocity = false;
  std::vector<UNITSTATE> NoMovementStates = {UNITSTATE::DEATH,
                                             UNITSTATE::ATTACK,
                                             UNITSTATE::DEFEND,
                                             UNITSTATE::GROUNDHIT,
                                             UNITSTATE::HIT,
                                             UNITSTATE::IDLE,
                                             UNITSTATE::KNOCKDOWNGROUNDED,
                                             UNITSTATE::STANDUP};
  std::vector<UNITSTATE> HitableStates = {
      UNITSTATE::ATTACK,  UNITSTATE::DEFEND, UNITSTATE::HIT,
      UNITSTATE::IDLE,    UNITSTATE::KICK,   UNITSTATE::PUNCH,
      UNITSTATE::STANDUP, UNITSTATE::WALK,   UNITSTATE::KNOCKDOWNGROUNDED};
  float ZSpread = 0.0f;
  glm::vec3 distanceToTarget{0.0f};
  std::vector<UNITSTATE> defendableStates = {UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::DEFEND};

  EnemyActions();
  ~EnemyActions() override;

  // Every opponent body that exists (enabled or not), in no set order.
  static const std::vector<EnemyActions*>& instances() { return instances_; }

  // First frame: the scene's objects exist; the player is found by tag if not set.
  void OnStart();
  // Every physics step: applies the pending velocity request once.
  void OnFixedUpdate();
  // After animators advanced: moves the root by the model's root motion.
  void OnLateUpdate();

  void Ready();
  void WalkTo(float proximityRange, float movementMargin);
  void Move(glm::vec3 vector, float speed);
  void SetVelocity(glm::vec3 velocity);
  void LookAtTarget(eng::SceneObject* t);
  void TurnToDir(DIRECTION dir);
  bool IsGrounded();
  bool WallSpotted();
  bool PitfallSpotted();
  void ATTACK();
  void CheckForHit();
  void Hit(DamageObject& d) override;
  void Defend();
  eng::Routine KnockDownSequence(eng::Ref<eng::SceneObject> inflictor);
  eng::Routine GroundHit();
  void ShowHitEffectAtPosition(glm::vec3 pos);
  void SetRandomValues();
  std::string GetRandomName();
  void DestroyUnit();

 protected:
  static bool Has(const std::vector<UNITSTATE>& states, UNITSTATE s);

 private:
  bool TargetIsJumping() const;
  bool PathIsClear();
  // No wall within dz (and a body's radius) of `from` in depth, at body height.
  bool DepthOpen(glm::vec3 from, float dz) const;
  bool StillResting(float height) const;
  void HitReaction(DamageObject& d);
  void ShakeCamera(float intensity) const;
  void StartSlowMotion(float duration) const;
  float CapsuleRadius() const;
  glm::vec3 CapsuleCenter() const;
  float VerticalSpeed() const;
  void SetTrigger(const std::string& name);
  void SetFloat(const std::string& name, float value);

  static inline std::vector<EnemyActions*> instances_;
};

}  // namespace game
