/*
 * Turns input events into velocity requests and jumps for the player, and probes the floor, walls
 * and view. InputEvent stores the direction and picks the ground or air path; both leave a request
 * in fixedVelocity and raise updateVelocity, and FixedUpdate hands it to the rigidbody once and
 * lowers the flag. A jump is a routine that runs alongside: it holds the take-off speed, waits for
 * isGrounded to change and then lands. UnitState gates it all, since input and pending requests
 * count only in the states listed in MovementStates.
 */
#include "game/fighters/PlayerMovement.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Frustum.h"
#include "engine/core/Log.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/audio/GlobalAudioPlayer.h"
#include "game/input/InputManager.h"
#include "game/presentation/PlayView.h"

namespace game {

namespace {

constexpr float kGroundProbeLift = 0.1f;  // how far below the feet still counts as ground
constexpr float kWallProbeLift = 0.1f;    // keeps the wall probe off the floor

// The sign is turned because the walk is mirrored: input x = 1 moves the body toward -X.
DIRECTION FacingOfInput(float x) {
  return -x > 0.0f ? DIRECTION::Left : DIRECTION::Right;
}

}  // namespace

PlayerMovement::PlayerMovement() {
  Expose("Death", &PlayerMovement::Death);
}

// The handlers capture this, so both tokens are kept for OnDisable to drop the subscriptions
// before the component goes.
void PlayerMovement::OnEnable() {
  inputToken_ = InputManager::onInputEvent.Subscribe([this](glm::vec2 dir) { InputEvent(dir); });
  actionToken_ = InputManager::onCombatInputEvent.Subscribe(
      [this](INPUTACTION action) { InputEventAction(action); });
}

void PlayerMovement::OnDisable() {
  InputManager::onInputEvent.Unsubscribe(inputToken_);
  InputManager::onCombatInputEvent.Unsubscribe(actionToken_);
}

void PlayerMovement::Start() {
  if (!animator) animator = GetComponentInChildren<UnitAnimator>();
  if (!rb) rb = GetComponent<eng::Rigidbody>();
  if (!playerState) playerState = GetComponent<UnitState>();
  if (!capsule) capsule = GetComponent<eng::CapsuleCollider>();
  // The zero value means no facing was set, so the spawn rotation supplies one; a facing set
  // beforehand stays.
  if (currentDirection == DIRECTION{}) currentDirection = FacingOfForward(transform().forward());
  const std::string& name = gameObject()->name;
  // The chain logs just the first component found lacking. The other methods test their pointers,
  // so play goes on without it.
  if (!animator) {
    eng::Log::Error("No animator found inside " + name);
  } else if (!rb) {
    eng::Log::Error("No Rigidbody component found on " + name);
  } else if (!playerState) {
    eng::Log::Error("No UnitState component found on " + name);
  } else if (!capsule) {
    eng::Log::Error("No Capsule Collider found on " + name);
  }
}

void PlayerMovement::FixedUpdate() {
  // Comes first: the animator flags below and the waits in JumpSequence read this fresh value.
  isGrounded = IsGrounded();
  if (animator) {
    animator->SetAnimatorBool("isGrounded", isGrounded);
    // The limit sits slightly above zero, so the top of a jump already counts as falling.
    bool falling = !isGrounded && rb && rb->velocity().y < 0.1f && state() != UNITSTATE::KNOCKDOWN;
    animator->SetAnimatorBool("Falling", falling);
    animator->currentDirection = currentDirection;
  }
  // A request made in another state is not dropped: it stays pending until a movement state
  // returns or a later request replaces it.
  if (updateVelocity && InMovementState()) {
    if (rb) rb->SetVelocity(fixedVelocity);
    updateVelocity = false;
  }
}

// Stores the result as well as returning it. The lower sphere is centred at r - 0.1 above the
// position: with r = 0.4 that is 0.3, so its underside reaches 0.1 below the feet.
bool PlayerMovement::IsGrounded() {
  float r = CapsuleRadius();
  glm::vec3 pos = transform().position();
  isGrounded = eng::Physics::CheckCapsule(
      pos + CapsuleCenter(), pos + glm::vec3(0.0f, r - kGroundProbeLift, 0.0f), r, CollisionLayer);
  return isGrounded;
}

// A wall counts only when it lies ahead of the walk: the ropes a body is
// pressed against reach as far behind it as ahead of it when it walks along
// them, and it may.
bool PlayerMovement::WallInFront() {
  // Points against the walk, because the velocity is the negated input. With input x = 1 and a
  // look-ahead of 0.2 the body walks toward -X, so body - ahead is the spot in front and body +
  // ahead the one behind.
  glm::vec3 ahead = glm::vec3(inputDirection.x, 0.0f, inputDirection.y) * lookAheadDistance;
  float r = CapsuleRadius();
  glm::vec3 body = transform().position() + glm::vec3(0.0f, r + kWallProbeLift, 0.0f);
  const std::vector<eng::Collider*> behind =
      eng::Physics::OverlapSphere(body + ahead, r, CollisionLayer);
  for (eng::Collider* wall : eng::Physics::OverlapSphere(body - ahead, r, CollisionLayer)) {
    // A collider touched on both sides runs along the body and does not block; one touched in
    // front alone does.
    if (std::find(behind.begin(), behind.end(), wall) == behind.end()) return true;
  }
  return false;
}

// The rules' view is the rig's PlayView where the scene has one (the arenas
// do: the picture's own framing and the window's shape must not move where a
// player can walk), else the main camera.
std::optional<PlayerMovement::ViewArea> PlayerMovement::RulesView() {
  if (const PlayView* view = PlayView::Find()) {
    return ViewArea{view->frustumPlanes(), view->transform().position()};
  }
  if (const eng::Camera* camera = eng::Camera::main()) {
    return ViewArea{camera->frustumPlanes(), camera->transform().position()};
  }
  return std::nullopt;
}

// Tests a box sized by the capsule radius and set one unit off along the facing, not the input. A
// player stopped at the edge can therefore turn round and pass the test on the next event. With no
// view at all, nothing limits the walk.
bool PlayerMovement::PlayerInsideCamViewArea() {
  const std::optional<ViewArea> view = RulesView();
  if (!view) return true;
  float edge = CapsuleRadius();
  glm::vec3 centre =
      transform().position() + glm::vec3(static_cast<float>(currentDirection), 0.0f, 0.0f);
  return eng::Frustum::TestPlanesAABB(view->planes, eng::Bounds(centre, glm::vec3(edge)));
}

void PlayerMovement::InputEvent(glm::vec2 dir) {
  // Stored before the checks, so the field follows the input even while the player can't move;
  // WallInFront reads it.
  inputDirection = dir;
  if (!InMovementState() || isDead) return;
  if (jumpInProgress) {
    MoveAirborne(dir);
  } else {
    MoveGrounded(dir);
  }
}

void PlayerMovement::MoveGrounded(glm::vec2 dir) {
  // LAND is among the movement states, so it has to be held back here or input would cut the
  // landing pause short.
  if (state() == UNITSTATE::LAND) return;
  float vy = NextVerticalSpeed();
  bool inView = PlayerInsideCamViewArea();
  if (rb && dir != glm::vec2(0.0f) && !WallInFront() && inView) {
    SetVelocity(glm::vec3(-dir.x * walkSpeed, vy, -dir.y * ZSpeed));
    setPlayerState(UNITSTATE::WALK);
  } else {
    SetVelocity(glm::vec3(0.0f, vy, 0.0f));
    setPlayerState(UNITSTATE::IDLE);
  }
  // Out of view, depth input walks the player back toward the camera's line.
  const std::optional<ViewArea> view = inView ? std::nullopt : RulesView();
  if (!inView && dir.y != 0.0f && view) {
    // Replaces the request made just above, as the last one wins. The speed grows with the
    // distance: an offset of (2, y, 4) with dir.y = -1 gives (-2, vy, -4). The state stays IDLE.
    glm::vec3 d = (transform().position() - view->position) * dir.y;
    SetVelocity(glm::vec3(d.x, vy, d.z));
  }
  // The facing changes even when the step was refused, which lets the next view test look the
  // other way.
  if (dir.x != 0.0f) currentDirection = FacingOfInput(dir.x);
  // The body still has the velocity of the last physics step here, as the request above has not
  // been applied yet.
  if (animator && rb) animator->SetAnimatorFloat("MovementSpeed", glm::length(rb->velocity()));
  LookToDir(currentDirection);
}

void PlayerMovement::MoveAirborne(glm::vec2 dir) {
  if (!WallInFront() && PlayerInsideCamViewArea()) {
    // A small deflection rounds to 0: no turn and no push.
    float steer = std::nearbyint(-dir.x);
    // Input x = -0.8 gives 1 and turns; 0.3 gives 0, which LookToDir ignores. No x input keeps
    // turning toward the current facing.
    LookToDir(dir.x != 0.0f ? static_cast<DIRECTION>(static_cast<int>(steer)) : currentDirection);
    float s = std::clamp(steer, -1.0f, 1.0f);
    float vx = rb ? rb->velocity().x : 0.0f;
    // Each call adds a little speed up to the limit. With the defaults and a 0.02 s step that is 3
    // * 0.02 * 3 = 0.18.
    vx = std::clamp(vx + AirMaxSpeed * s * eng::Time::fixedDeltaTime * AirAcceleration,
                    -AirMaxSpeed, AirMaxSpeed);
    // A request still waiting, such as the take-off speed from JumpSequence, must not be
    // overwritten by steering, or the jump would lose its lift.
    if (!updateVelocity) {
      SetVelocity(glm::vec3(vx, NextVerticalSpeed(), AllowDepthJumping ? -dir.y * ZSpeed : 0.0f));
    }
  } else if (!updateVelocity) {
    SetVelocity(glm::vec3(0.0f, NextVerticalSpeed(), 0.0f));
  }
}

// Turns by one frame's share, so it has to be called repeatedly to complete a turn, while
// currentDirection changes at once. Values other than 1 and -1 change nothing.
void PlayerMovement::LookToDir(DIRECTION dir) {
  int d = static_cast<int>(dir);
  if (d != 1 && d != -1) return;
  float radiansPerSecond = isGrounded ? rotationSpeed : jumpRotationSpeed;
  // RotateTowards takes degrees. At 15 radians per second and a 1/60 s frame the step is 0.25
  // radians, about 14.3 degrees.
  float maxDegrees = glm::degrees(radiansPerSecond * eng::Time::deltaTime);
  glm::quat target = eng::Rotation::LookRotation(glm::vec3(0.0f, 0.0f, -static_cast<float>(d)));
  transform().SetRotation(eng::Rotation::RotateTowards(transform().rotation(), target, maxDegrees));
  currentDirection = dir;
}

void PlayerMovement::updateDirection() {
  LookToDir(currentDirection);
}

void PlayerMovement::InputEventAction(INPUTACTION action) {
  if (!InMovementState() || action != INPUTACTION::JUMP || isDead) return;
  // Probes the ground anew instead of trusting the value from the last physics step.
  if (state() == UNITSTATE::JUMPING || !IsGrounded()) return;
  // A jump may start during the landing pause; the old routine must end first, or it would set
  // IDLE in the middle of the new jump.
  StopAllRoutines();
  StartRoutine("JumpSequence", JumpSequence());
}

eng::Routine PlayerMovement::JumpSequence() {
  // From here on InputEvent takes the air path.
  jumpInProgress = true;
  setPlayerState(UNITSTATE::JUMPING);
  if (animator) {
    animator->SetAnimatorBool("JumpInProgress", true);
    animator->SetAnimatorTrigger("JumpUp");
    animator->ShowDustEffectJump();
  }
  if (!jumpUpVoice.empty())
    GlobalAudioPlayer::PlaySFXAtPosition(jumpUpVoice, transform().position());
  co_await eng::NextPhysicsStep();
  // Take-off speed holds until the ground check lets go.
  while (isGrounded) {
    // Requested again for each step, since FixedUpdate uses a request up once.
    SetVelocity(glm::vec3(0.0f, JumpForce, 0.0f));
    co_await eng::NextPhysicsStep();
  }
  while (!isGrounded) co_await eng::NextPhysicsStep();
  Land();
  // Without a UnitState, state() reads IDLE even after Land, and the pause is skipped.
  if (state() == UNITSTATE::LAND) {
    co_await eng::Seconds(landRecoveryTime);
    setPlayerState(UNITSTATE::IDLE);
  }
}

void PlayerMovement::Land() {
  setPlayerState(UNITSTATE::LAND);
  SetVelocity(glm::vec3(0.0f));
  if (animator) {
    animator->SetAnimatorFloat("MovementSpeed", 0.0f);
    animator->SetAnimatorBool("JumpInProgress", false);
    animator->SetAnimatorBool("JumpKickActive", false);
    animator->ShowDustEffectLand();
  }
  GlobalAudioPlayer::PlaySFX("FootStep");
  if (!jumpLandVoice.empty()) {
    GlobalAudioPlayer::PlaySFXAtPosition(jumpLandVoice, transform().position());
  }
  // Input returns to the ground path, where the LAND state still holds it until the recovery is
  // over.
  jumpInProgress = false;
}

// Both input handlers return early while isDead is set.
void PlayerMovement::Death() {
  isDead = true;
  SetVelocity(glm::vec3(0.0f));
}

// Keeps one request only: of two calls between physics steps, the later one counts.
void PlayerMovement::SetVelocity(glm::vec3 v) {
  fixedVelocity = v;
  updateVelocity = true;
}

void PlayerMovement::SetDirection(DIRECTION dir) {
  currentDirection = dir;
  LookToDir(dir);
}

// Stopping the routine keeps it from running Land later; clearing the flag sends input back to the
// ground path.
void PlayerMovement::CancelJump() {
  jumpInProgress = false;
  StopAllRoutines();
}

void PlayerMovement::setPlayerState(UNITSTATE s) {
  if (playerState) {
    playerState->currentState = s;
  } else {
    eng::Log::Warning("no playerState found on this gameObject");
  }
}

UNITSTATE PlayerMovement::state() const {
  // IDLE is the fallback, so a player without a UnitState can still move.
  return playerState ? playerState->currentState : UNITSTATE::IDLE;
}

bool PlayerMovement::InMovementState() const {
  return std::find(MovementStates.begin(), MovementStates.end(), state()) != MovementStates.end();
}

float PlayerMovement::NextVerticalSpeed() const {
  // Gravity keeps acting although the velocity is replaced.
  float vy = rb ? rb->velocity().y : 0.0f;
  // From rest, with gravity at -9.81 and a 0.02 s step, this gives about -0.196.
  return vy + eng::Physics::gravity().y * eng::Time::fixedDeltaTime;
}

float PlayerMovement::CapsuleRadius() const {
  return capsule ? capsule->radius() : 0.0f;
}

glm::vec3 PlayerMovement::CapsuleCenter() const {
  return capsule ? capsule->center() : glm::vec3(0.0f);
}

}  // namespace game
