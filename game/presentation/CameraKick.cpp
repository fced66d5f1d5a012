/*
 * Kick and Shudder store a scaled strength and restart an age; LateUpdate advances the ages and
 * turns them into the node's local position. That offset is built from zero each frame, so nothing
 * accumulates and the node rests at its parent's origin once both have ended. A later change of
 * the shake setting leaves a running jolt as it is.
 */
#include "game/presentation/CameraKick.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/presentation/FeelStrength.h"

namespace game {

namespace {
constexpr float kPeakAt = 0.15f;  // share of a kick spent pushing out
constexpr float kTwoPi = 6.2831853f;
}  // namespace

CameraKick::CameraKick() {
  Expose("Kick", &CameraKick::Kick);
}

void CameraKick::Kick(float strength) {
  // A kick of 0.4 at u 0.575 has eased back to 0.4 * 0.25 = 0.1, so a scaled strength of 0.1 or
  // more replaces it.
  const float now = kickAge_ < kickTime ? kick_ * KickEnvelope(kickAge_ / kickTime) : 0.0f;
  if (strength * FeelStrength::Shake() < now) return;
  kick_ = strength * FeelStrength::Shake();
  kickAge_ = 0.0f;
}

void CameraKick::Shudder(float amplitude, float seconds) {
  shudder_ = amplitude * FeelStrength::Shake();
  shudderTime_ = seconds;
  shudderAge_ = 0.0f;
}

float CameraKick::KickEnvelope(float u) {
  if (u <= 0.0f || u >= 1.0f) return 0.0f;
  if (u < kPeakAt) return u / kPeakAt;
  const float back = 1.0f - (u - kPeakAt) / (1.0f - kPeakAt);
  return back * back;
}

void CameraKick::LateUpdate() {
  const float dt = eng::Time::unscaledDeltaTime;
  glm::vec3 offset(0.0f);
  if (kickAge_ < kickTime) {
    kickAge_ += dt;
    offset += glm::normalize(kickDirection) * kick_ * KickEnvelope(kickAge_ / kickTime);
  }
  if (shudderAge_ < shudderTime_) {
    shudderAge_ += dt;
    // The age can pass shudderTime_ within the last frame; the floor of 0 keeps the swing from
    // growing again.
    const float fade = std::max(0.0f, 1.0f - shudderAge_ / shudderTime_);
    offset.y += shudder_ * fade * std::sin(kTwoPi * shudderFrequency * shudderAge_);
  }
  // The offsets are the world's; the rig above is turned to look down the ring.
  if (const eng::Transform* rig = transform().parent())
    offset = glm::inverse(rig->rotation()) * offset;
  transform().SetLocalPosition(offset);
}

}  // namespace game
