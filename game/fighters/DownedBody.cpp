#include "game/fighters/DownedBody.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"

namespace game {

namespace {

// Slower than this a lying body has stopped sliding; the slide ends at rest.
constexpr float kAtRestSpeed = 0.05f;
constexpr float kRestProbeRadius = 0.1f;
constexpr float kRestProbeLift = 0.05f;
constexpr float kSlideOffSpeed = 1.5f;
constexpr int kStepsEachWay = 10;

bool Playing(const eng::AnimatorStateInfo& now, const std::vector<std::string>& states) {
  return std::any_of(states.begin(), states.end(),
                     [&](const std::string& state) { return now.IsName(state); });
}

}  // namespace

DownedBody::Pose DownedBody::FigurePose() {
  if (!animator) return Pose::Standing;
  const eng::AnimatorStateInfo now = animator->GetCurrentAnimatorStateInfo();
  if (Playing(now, lyingStates)) return Pose::Lying;
  if (Playing(now, thrownStates)) return Pose::Thrown;
  return Pose::Standing;
}

// Reshaped in the physics step, so the world steps with the new shape.
void DownedBody::FixedUpdate() {
  if (!capsule || !box) return;
  const Pose now = FigurePose();
  if (now != pose_) Take(now);
  if (!body) return;
  if (pose_ == Pose::Thrown) SlideOffWhatItRestsOn();
  if (pose_ == Pose::Lying && !held_ && AtRestOnTheGround()) {
    held_ = true;
    body->SetIsKinematic(true);
  }
}

bool DownedBody::OnTheGround() const {
  const glm::vec3 probe = transform().position() + glm::vec3(0.0f, kRestProbeLift, 0.0f);
  return eng::Physics::CheckSphere(probe, kRestProbeRadius, groundMask);
}

bool DownedBody::AtRestOnTheGround() const {
  return glm::length(body->velocity()) <= kAtRestSpeed && OnTheGround();
}

// The fight's knock-downs wait for ground under a thrown body; resting on a
// crate or a body they would wait for ever. It slides off away from the
// middle of what holds it up; where the ropes or someone stand in that way,
// toward the middle of the ring, then to either side.
void DownedBody::SlideOffWhatItRestsOn() {
  const glm::vec3 v = body->velocity();
  if (std::abs(v.y) > kAtRestSpeed || OnTheGround()) return;
  const glm::vec3 at = transform().position();
  const glm::vec3 underFeet(thrownSize.x * 0.5f, kRestProbeLift, thrownSize.z * 0.5f);
  bool restsOnSomething = false;
  glm::vec3 away(0.0f);
  for (eng::Collider* c : eng::Physics::OverlapBox(at, underFeet, transform().rotation(),
                                                   landingMask, eng::QueryTriggers::Ignore)) {
    if (c->gameObject() == gameObject()) continue;
    restsOnSomething = true;
    away += at - c->bounds().center;
  }
  if (!restsOnSomething) {  // in the air, at the top of its flight
    stepsOnSomething_ = 0;
    return;
  }
  away.y = 0.0f;
  const glm::vec3 middle(ringMiddle.x - at.x, 0.0f, ringMiddle.z - at.z);
  const glm::vec3 side = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), away);
  const glm::vec3 ways[] = {away, middle, side, -side};
  glm::vec3 way = ways[(stepsOnSomething_++ / kStepsEachWay) % 4];
  if (glm::length(way) < kAtRestSpeed) way = middle;
  if (glm::length(way) < kAtRestSpeed) way = {1.0f, 0.0f, 0.0f};
  body->SetVelocity(glm::normalize(way) * kSlideOffSpeed + glm::vec3(0.0f, v.y, 0.0f));
}

void DownedBody::Take(Pose pose) {
  pose_ = pose;
  if (held_ && pose != Pose::Lying) {
    held_ = false;
    body->SetIsKinematic(false);
  }
  if (pose != Pose::Standing) {
    const glm::vec3 size = pose == Pose::Lying ? lyingSize : thrownSize;
    box->SetSize(size);
    box->SetCenter({0.0f, size.y * 0.5f, 0.0f});
  }
  box->SetEnabled(pose != Pose::Standing);
  capsule->SetEnabled(pose == Pose::Standing);
}

}  // namespace game
