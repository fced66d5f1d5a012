/*
 * Moves the rig a damped step toward the target each frame, holds X inside its limits, adds
 * AdditionalOffset and sets the view's tilt. Start places the rig outright, without damping, and
 * notes the frame so that Update leaves it alone until the next one. If no target is set, Start
 * looks for the player, and Update idles while there is none.
 */
#include "game/presentation/CameraFollow.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

namespace {

float Lerp(float a, float b, float k) {
  return a + (b - a) * std::clamp(k, 0.0f, 1.0f);
}

}  // namespace

CameraFollow::CameraFollow() {
  Expose("SetPlayerAsTarget", &CameraFollow::SetPlayerAsTarget);
}

void CameraFollow::Start() {
  if (!target) SetPlayerAsTarget();
  if (!target) return;
  glm::vec3 t = target->transform().position();
  transform().SetPosition({t.x, t.y - heightOffset, t.z + distanceToTarget});
  placedOnFrame_ = eng::Time::frameCount;
}

void CameraFollow::Update() {
  // The frame of the first placement takes no offset, limit or rotation.
  if (!target || eng::Time::frameCount == placedOnFrame_) return;
  const float dt = eng::Time::deltaTime;
  glm::vec3 cur = transform().position();
  glm::vec3 tgt = target->transform().position();
  // With DampX 3 and a frame of 0.02 s, k is 0.06, so X covers 6% of the gap; the clamp in Lerp
  // stops a long frame from overshooting.
  float x = Lerp(cur.x, tgt.x, DampX * dt);
  float y = Lerp(cur.y, tgt.y - heightOffset, DampY * dt);
  float z = FollowZAxis ? Lerp(cur.z, tgt.z + distanceToTarget, DampZ * dt) : distanceToTarget;
  x = ClampX(x);
  transform().SetPosition(glm::vec3(x, y, z) + AdditionalOffset);
  transform().SetRotation(ViewRotation(viewAngle));
}

void CameraFollow::SetPlayerAsTarget() {
  if (eng::SceneObject* player = eng::SceneObject::FindWithTag("Player")) target = player;
}

glm::quat CameraFollow::ViewRotation(float viewAngle) {
  return glm::normalize(glm::quat(0.0f, 0.0f, 180.0f, viewAngle));  // (w, x, y, z)
}

float CameraFollow::ClampX(float x) {
  if (!CurrentAreaCollider) UseWaveAreaCollider = false;
  float lower = UseWaveAreaCollider
                    ? CurrentAreaCollider->transform().position().x + AreaColliderViewOffset
                    : MaxRight;
  float upper = MinLeft;
  // The lower limit is tested first, so it wins if a wave area pushes it above MinLeft.
  if (x < lower) return lower;
  if (x > upper) return upper;
  return x;
}

}  // namespace game
