#include "game/enemies/RingEntrance.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemyAI.h"

namespace game {

namespace {

float FlatDistance(glm::vec3 a, glm::vec3 b) {
  return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

glm::vec3 RingEntrance::LandingSpot(glm::vec3 player) const {
  if (FlatDistance(inside, player) >= clearance) return inside;
  glm::vec3 best = inside;
  for (float z : {-depthRoom, 0.0f, depthRoom}) {
    glm::vec3 spot(inside.x, inside.y, z);
    if (FlatDistance(spot, player) > FlatDistance(best, player)) best = spot;
  }
  return best;
}

void RingEntrance::OnEnable() {
  StartRoutine("Enter", Enter());
}

void RingEntrance::OnDisable() {
  Finish();
}

eng::Routine RingEntrance::Enter() {
  auto* ai = GetComponent<EnemyAI>();
  auto* body = GetComponent<eng::Rigidbody>();
  if (!entering_) aiWanted_ = ai && ai->enableAI;
  entering_ = true;
  if (ai) ai->enableAI = false;
  if (body) body->SetIsKinematic(true);
  eng::SceneObject* player = eng::SceneObject::FindWithTag("Player");
  const glm::vec3 to = LandingSpot(player ? player->transform().position() : outside);
  const glm::vec3 from(outside.x, outside.y, to.z);
  for (float t = 0.0f; t < duration; t += eng::Time::deltaTime) {
    const float u = duration > 0.0f ? t / duration : 1.0f;
    transform().SetPosition(from + (to - from) * u +
                            glm::vec3(0.0f, climbHeight * 4 * u * (1 - u), 0.0f));
    co_await eng::NextFrame();
  }
  transform().SetPosition(to);
  Finish();
}

void RingEntrance::Finish() {
  if (!entering_) return;
  entering_ = false;
  if (auto* body = GetComponent<eng::Rigidbody>()) body->SetIsKinematic(false);
  if (auto* ai = GetComponent<EnemyAI>()) ai->enableAI = aiWanted_;
}

}  // namespace game
