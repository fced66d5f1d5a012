#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Frustum.h"
#include "engine/core/Ref.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighters/DIRECTION.h"
#include "game/fighters/UNITSTATE.h"
#include "game/fighters/UnitAnimator.h"
#include "game/fighters/UnitState.h"
#include "game/input/INPUTACTION.h"

namespace game {

// Walks, turns and jumps the player on the fight floor from the input
// manager's events, keeping it on the ground, off the walls and in view.
// Input handlers only request a velocity; the next physics step applies it.
class PlayerMovement : public eng::Component {
 public:
  eng::Ref<UnitAnimator> animator;
  eng::Ref<eng::Rigidbody> rb;
  eng::Ref<UnitState> playerState;
  eng::Ref<eng::CapsuleCollider> capsule;
  float walkSpeed = 3.0f;
  float ZSpeed = 1.5f;
  float JumpForce = 8.0f;
  bool AllowDepthJumping = false;
  float AirAcceleration = 3.0f;
  float AirMaxSpeed = 3.0f;
  float rotationSpeed = 15.0f;      // radians per second
  float jumpRotationSpeed = 30.0f;  // radians per second
  float lookAheadDistance = 0.2f;
  float landRecoveryTime = 0.1f;
  eng::LayerMask CollisionLayer;
  std::string jumpUpVoice;
  std::string jumpLandVoice;
  DIRECTION currentDirection{};  // the spawn facing from the first frame, unless set
  glm::vec2 inputDirection{0.0f};
  bool jumpInProgress = false;
  bool isGrounded = false;
  bool isDead = false;
  glm::vec3 fixedVelocity{0.0f};
  bool updateVelocity = false;
  std::vector<UNITSTATE> MovementStates = {UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::JUMPING,
                                           UNITSTATE::JUMPKICK, UNITSTATE::LAND};

  PlayerMovement();

  void OnEnable() override;
  void OnDisable() override;
  // The other components of the player exist; the bridge may be on a child.
  void Start() override;
  void FixedUpdate() override;

  void InputEvent(glm::vec2 dir);
  void InputEventAction(INPUTACTION action);
  void Death();

  void SetVelocity(glm::vec3 v);
  void SetDirection(DIRECTION dir);
  void CancelJump();
  void LookToDir(DIRECTION dir);
  void updateDirection();
  DIRECTION getCurrentDirection() const { return currentDirection; }
  void setPlayerState(UNITSTATE state);
  bool IsGrounded();
  bool WallInFront();
  bool PlayerInsideCamViewArea();

 private:
  void MoveGrounded(glm::vec2 dir);
  void MoveAirborne(glm::vec2 dir);
  eng::Routine JumpSequence();
  void Land();
  UNITSTATE state() const;
  bool InMovementState() const;
  float NextVerticalSpeed() const;
  float CapsuleRadius() const;
  glm::vec3 CapsuleCenter() const;
  // What the walk checks against: a view volume and where it looks from.
  struct ViewArea {
    eng::Frustum::Planes planes;
    glm::vec3 position;
  };
  static std::optional<ViewArea> RulesView();

  eng::Event<glm::vec2>::Token inputToken_ = 0;
  eng::Event<INPUTACTION>::Token actionToken_ = 0;
};

}  // namespace game
