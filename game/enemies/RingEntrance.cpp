/*
 * Carries an opponent along an arc from beyond the ropes to a landing spot, with its AI off and
 * its body kinematic meanwhile. Enabling starts the Enter routine, which picks the spot once,
 * enters itself in the shared climbing_ list so that later entrants keep off it, and then moves
 * one step per frame. Finish undoes all this, both at the end of the climb and on disable. Of the
 * spot searches, only those that go through Clear query physics.
 */
#include "game/enemies/RingEntrance.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemyAI.h"

namespace game {

namespace {

float FlatDistance(glm::vec3 a, glm::vec3 b) {
  return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

constexpr float kClearStep = 0.25f;  // along the ropes, between the spots tried
constexpr float kFeetLift = 0.05f;   // the mat under its feet blocks nothing

}  // namespace

glm::vec3 RingEntrance::LandingSpot(glm::vec3 player) const {
  return ClearOf(PreferredSpot(player));
}

glm::vec3 RingEntrance::PreferredSpot(glm::vec3 player) const {
  // With inside at z 0, depthRoom 1.5 and the player at z 1 on the same x, inside is only 1 away.
  // The candidates at -1.5, 0 and 1.5 lie 2.5, 1 and 0.5 away, so -1.5 wins. On a tie the earlier
  // choice stays.
  if (FlatDistance(inside, player) >= clearance) return inside;
  glm::vec3 best = inside;
  for (float z : {-depthRoom, 0.0f, depthRoom}) {
    glm::vec3 spot(inside.x, inside.y, z);
    if (FlatDistance(spot, player) > FlatDistance(best, player)) best = spot;
  }
  return best;
}

glm::vec3 RingEntrance::ClearOf(glm::vec3 spot) const {
  return Along(spot, [this](glm::vec3 s) { return Clear(s); });
}

glm::vec3 RingEntrance::SpotAmong(glm::vec3 player, const std::vector<glm::vec3>& taken) const {
  return Along(PreferredSpot(player), [&](glm::vec3 s) {
    // This entrant's own radius counts for both bodies: at 0.3, spots closer than 0.6 are refused.
    return std::none_of(taken.begin(), taken.end(),
                        [&](glm::vec3 t) { return FlatDistance(t, s) < 2.0f * bodyRadius; });
  });
}

glm::vec3 RingEntrance::Along(glm::vec3 spot, const std::function<bool(glm::vec3)>& clear) const {
  if (clear(spot)) return spot;
  const float towardMiddle = spot.z > 0.0f ? -1.0f : 1.0f;
  // Twice depthRoom reaches from one end of the ropes to the other. From z 1.5 with depthRoom 1.5
  // it tries 1.25, drops 1.75 as out of bounds, then tries 1.0, and so on down to -1.5. The small
  // tolerance keeps rounding from losing the end spots.
  for (float step = kClearStep; step <= 2.0f * depthRoom + 1e-4f; step += kClearStep) {
    for (float way : {towardMiddle, -towardMiddle}) {
      const glm::vec3 along(spot.x, spot.y, spot.z + way * step);
      if (std::abs(along.z) <= depthRoom + 1e-4f && clear(along)) return along;
    }
  }
  return spot;  // nowhere clear: its own spot, and the physics pushes it out
}

bool RingEntrance::Clear(glm::vec3 spot) const {
  for (const RingEntrance* other : climbing_) {
    // Its own entry is skipped, or an earlier landing of its own could block the spot.
    if (other != this && FlatDistance(other->landing_, spot) < bodyRadius + other->bodyRadius) {
      return false;
    }
  }
  if (!blockingMask) return true;
  // The ends are sphere centres, so the radius is taken off both: at the defaults they sit 0.35
  // and 1.5 above the feet, and the capsule spans 0.05 to 1.8. For a body shorter than its width,
  // the max below keeps the upper end from dropping under the lower.
  const glm::vec3 low = spot + glm::vec3(0.0f, bodyRadius + kFeetLift, 0.0f);
  const glm::vec3 high = spot + glm::vec3(0.0f, std::max(bodyHeight - bodyRadius, 0.0f), 0.0f);
  return !eng::Physics::CheckCapsule(low, glm::max(low, high), bodyRadius, blockingMask,
                                     eng::QueryTriggers::Ignore);
}

void RingEntrance::OnEnable() {
  if (standIn) standIn->SetActive(false);
  StartRoutine("Enter", Enter());
}

void RingEntrance::OnDisable() {
  Finish();
}

eng::Routine RingEntrance::Enter() {
  auto* ai = GetComponent<EnemyAI>();
  auto* body = GetComponent<eng::Rigidbody>();
  // Saved only when no entrance is under way: during one the AI is already off, and saving again
  // would forget that it was wanted.
  if (!entering_) aiWanted_ = ai && ai->enableAI;
  entering_ = true;
  if (ai) ai->enableAI = false;
  if (body) body->SetIsKinematic(true);
  eng::SceneObject* player = eng::SceneObject::FindWithTag("Player");
  const glm::vec3 to = LandingSpot(player ? player->transform().position() : outside);
  landing_ = to;
  if (std::find(climbing_.begin(), climbing_.end(), this) == climbing_.end()) {
    climbing_.push_back(this);
  }
  // Starting at the landing's depth makes the climb run straight across, without drifting along
  // the ropes.
  const glm::vec3 from(outside.x, outside.y, to.z);
  for (float t = 0.0f; t < duration; t += eng::Time::deltaTime) {
    const float u = duration > 0.0f ? t / duration : 1.0f;
    // The arc term is 0 at both ends and peaks at u = 0.5, where 4 * 0.5 * 0.5 = 1 adds the full
    // climbHeight.
    transform().SetPosition(from + (to - from) * u +
                            glm::vec3(0.0f, climbHeight * 4 * u * (1 - u), 0.0f));
    co_await eng::NextFrame();
  }
  // The loop ends before u reaches 1, and a duration of 0 skips it, so the exact spot is set here,
  // before physics takes the body back.
  transform().SetPosition(to);
  Finish();
}

void RingEntrance::Finish() {
  std::erase(climbing_, this);
  // A disable after a completed climb stops here, so it can't overwrite enableAI with the old
  // saved value.
  if (!entering_) return;
  entering_ = false;
  if (auto* body = GetComponent<eng::Rigidbody>()) body->SetIsKinematic(false);
  if (auto* ai = GetComponent<EnemyAI>()) ai->enableAI = aiWanted_;
}

}  // namespace game
