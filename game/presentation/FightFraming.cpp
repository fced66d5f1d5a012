#include "game/presentation/FightFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/fighters/HealthSystem.h"
#include "game/match/PunchingBagHits.h"
#include "game/presentation/CameraFollow.h"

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
  const glm::vec3 goal = Goal(FocusPoint());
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
