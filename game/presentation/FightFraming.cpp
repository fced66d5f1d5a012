#include "game/presentation/FightFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/enemies/RingEntrance.h"
#include "game/fighters/HealthSystem.h"
#include "game/match/PunchingBagHits.h"
#include "game/presentation/CameraFollow.h"
#include "game/presentation/RampEntrances.h"

namespace game {

namespace {

float Lerp(float a, float b, float k) {
  return a + (b - a) * std::clamp(k, 0.0f, 1.0f);
}

}  // namespace

void FightFraming::Start() {
  if (!target) target = eng::SceneObject::FindWithTag("Player");
}

// After the rig has followed (and been placed, on the first frame), so the
// rig's move does not carry the framing along a frame late.
void FightFraming::LateUpdate() {
  if (!target) return;
  const glm::vec3 goal = FramedGoal();
  if (!placed_) {
    transform().SetPosition(goal);
    placed_ = true;
  } else {
    const float dt = eng::Time::deltaTime;
    const glm::vec3 cur = transform().position();
    transform().SetPosition({Lerp(cur.x, goal.x, DampX * dt), Lerp(cur.y, goal.y, DampY * dt),
                             Lerp(cur.z, goal.z, DampZ * dt)});
  }
  transform().SetRotation(CameraFollow::ViewRotation(viewAngle));
}

glm::vec3 FightFraming::Goal(glm::vec3 focus) const {
  const float x = std::clamp(focus.x, std::min(MaxRight, MinLeft), std::max(MaxRight, MinLeft));
  const float z = FollowZAxis ? focus.z + distanceToTarget : distanceToTarget;
  return {x, focus.y - heightOffset, z};
}

float FightFraming::Entrants(std::vector<glm::vec3>& at) const {
  at.clear();
  float weight = 0.0f;
  for (const RingEntrance* climb : eng::FindObjectsOfType<RingEntrance>()) {
    if (!climb->entering() || !climb->gameObject()->activeInHierarchy()) continue;
    at.push_back(climb->transform().position());
    weight = 1.0f;
  }
  if (const RampEntrances* ramp = eng::FindObjectOfType<RampEntrances>()) {
    glm::vec3 standIn(0.0f);
    float left = 0.0f;
    if (ramp->NextCall(standIn, left) && left < entrance.look) {
      const float k = std::clamp((entrance.look - left) / std::max(entrance.ease, 1e-3f), 0.0f, 1.0f);
      at.push_back(standIn);
      weight = std::max(weight, k * k * (3.0f - 2.0f * k));
    }
  }
  return weight;
}

// Back along the line of sight, so the exchange keeps its place in the
// picture's height, and across toward the entrants, until the player is
// inside `entrance.playerSide` of the half of the picture on its side and the
// entrant furthest out inside `entrance.entrantSide` of the other half (off
// the thumbs' controls), each with the margin beside it.
glm::vec3 FightFraming::FramedGoal() const {
  const glm::vec3 focus = FocusPoint();
  const glm::vec3 close = Goal(focus);
  std::vector<glm::vec3> entrants;
  const float weight = Entrants(entrants);
  const eng::Camera* camera = eng::Camera::main();
  if (weight <= 0.0f || !camera || distanceToTarget <= 0.0f) return close;
  const float across = std::tan(glm::radians(camera->fieldOfView) * 0.5f) * camera->aspect();
  const float mine = across * entrance.playerSide, theirs = across * entrance.entrantSide;
  if (mine <= 1e-3f || theirs <= 1e-3f) return close;
  const glm::vec3 player = target->transform().position();
  // The entrant furthest from the player along X sets the far side.
  glm::vec3 far = entrants.front();
  for (const glm::vec3& e : entrants) {
    if (std::abs(e.x - player.x) > std::abs(far.x - player.x)) far = e;
  }
  const float side = far.x >= player.x ? 1.0f : -1.0f;
  const float near = player.x - side * entrance.margin;
  const float out = far.x + side * entrance.margin;
  // The depth at which both bounds are met: |out - x| = theirs * (z - far.z),
  // |x - near| = mine * (z - player.z).
  const float meet = (std::abs(out - near) + mine * player.z + theirs * far.z) / (mine + theirs);
  const float x = std::clamp(near + side * mine * (meet - player.z), -entrance.pan, entrance.pan);
  // Held inside its X limits, every one of them still in its bound.
  float z = meet;
  z = std::max(z, player.z + (std::abs(player.x - x) + entrance.margin) / mine);
  for (const glm::vec3& e : entrants) {
    z = std::max(z, e.z + (std::abs(e.x - x) + entrance.margin) / theirs);
  }
  const float base = FollowZAxis ? focus.z : 0.0f;
  const float back =
      std::clamp((z - base) / distanceToTarget, 1.0f, std::max(1.0f, entrance.reach / distanceToTarget));
  const glm::vec3 wide{x, focus.y - heightOffset * back, base + distanceToTarget * back};
  return close + (wide - close) * weight;
}

glm::vec3 FightFraming::FocusPoint() const {
  const glm::vec3 self = target->transform().position();
  if (engageRange <= 0.0f) return self;
  glm::vec3 sum(0.0f);
  int engaged = 0;
  auto engage = [&](glm::vec3 p) {
    if (std::abs(p.x - self.x) > engageRange) return;
    sum += p;
    ++engaged;
  };
  for (const HealthSystem* unit : eng::FindObjectsOfType<HealthSystem>()) {
    if (!unit->isDead() && unit->gameObject()->tag == "Enemy") engage(unit->transform().position());
  }
  // Practice: the bag is the one being fought.
  for (const PunchingBagHits* bag : eng::FindObjectsOfType<PunchingBagHits>()) {
    engage(bag->transform().position());
  }
  if (engaged == 0) return self;
  const glm::vec3 opponents = sum / static_cast<float>(engaged);
  const float k = std::clamp(engagedPull, 0.0f, 1.0f);
  return {self.x + (opponents.x - self.x) * k, self.y, self.z + (opponents.z - self.z) * k};
}

}  // namespace game
