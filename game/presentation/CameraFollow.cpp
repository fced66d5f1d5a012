#include "game/presentation/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/fighters/HealthSystem.h"
#include "game/match/PunchingBagHits.h"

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
  glm::vec3 tgt = FocusPoint();
  float x = Lerp(cur.x, tgt.x, DampX * dt);
  float y = Lerp(cur.y, tgt.y - heightOffset, DampY * dt);
  float z = FollowZAxis ? Lerp(cur.z, tgt.z + distanceToTarget, DampZ * dt) : distanceToTarget;
  x = ClampX(x);
  transform().SetPosition(glm::vec3(x, y, z) + AdditionalOffset);
  transform().SetRotation(ViewRotation(viewAngle));
}

glm::vec3 CameraFollow::FocusPoint() const {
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
  return {(self.x + opponents.x) * 0.5f, self.y, (self.z + opponents.z) * 0.5f};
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
  if (x < lower) return lower;
  if (x > upper) return upper;
  return x;
}

}  // namespace game
