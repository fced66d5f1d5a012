#include "game/presentation/ImpactFeel.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/fighters/HealthSystem.h"
#include "game/presentation/CameraKick.h"
#include "game/presentation/FeelStrength.h"
#include "game/presentation/FighterStates.h"
#include "game/presentation/SparkBurst.h"

namespace game {

void ImpactFeel::Awake() {
  // The blow is being dealt in this very call: hold the next frame at once,
  // as a light blow, and weigh it on the first frame of the flash.
  const glm::vec3 at = transform().position();
  HealthSystem* nearest = nullptr;
  float best = reach;
  for (HealthSystem* health : eng::FindObjectsOfType<HealthSystem>()) {
    const glm::vec3 p = health->transform().position();
    const float d = glm::length(glm::vec2(p.x - at.x, p.z - at.z));
    if (d <= best) {
      best = d;
      nearest = health;
    }
  }
  if (!nearest) return;  // a flash on its own, no blow to weigh
  MoveToContact(*nearest);
  struck_ = nearest->gameObject();
  hpBefore_ = nearest->CurrentHp;
  heldBefore_ = eng::Time::heldTime;
  eng::Time::HoldGameTime(static_cast<float>(light.hitStopFrames) * kFrame);
}

void ImpactFeel::Start() {
  eng::SceneObject* unit = struck_.get();
  if (!unit) return;
  const auto* health = unit->GetComponent<HealthSystem>();
  const int damage = health ? hpBefore_ - health->CurrentHp : 0;
  weight_ = WeightOf(damage, FighterStates::Of(*unit), heavyDamage);
  const Blow& blow = BlowOf(weight_);
  const float held = static_cast<float>(eng::Time::heldTime - heldBefore_);
  const float more = static_cast<float>(blow.hitStopFrames) * kFrame - held;
  if (more > 0.0f) eng::Time::HoldGameTime(more);
  transform().SetLocalScale(transform().localScale() * blow.flash * FeelStrength::Flash());
  Burst(sparks, blow.sparks, blow.flash);
  if (blow.sweat) Burst(sweat, blow.sparks, 1.0f);
  if (auto* kick = eng::FindObjectOfType<CameraKick>()) kick->Kick(blow.kick);
}

// The fighters put the flash in the struck body at the blow's height; the
// blow lands on the body's side that faces the one who struck it.
void ImpactFeel::MoveToContact(const HealthSystem& struck) {
  const glm::vec3 body = struck.transform().position();
  const HealthSystem* striker = nullptr;
  float best = strikerReach;
  for (HealthSystem* health : eng::FindObjectsOfType<HealthSystem>()) {
    if (health == &struck) continue;
    const float d = std::abs(health->transform().position().x - body.x);
    if (d <= best) {
      best = d;
      striker = health;
    }
  }
  if (!striker) return;
  const float side = striker->transform().position().x > body.x ? 1.0f : -1.0f;
  glm::vec3 at = transform().position();
  at.x = body.x + side * surface;
  transform().SetPosition(at);
}

ImpactFeel::Weight ImpactFeel::WeightOf(int damage, UNITSTATE after, int heavyDamage) {
  if (FighterStates::IsDown(after)) return Weight::KnockDown;
  return damage >= heavyDamage ? Weight::Heavy : Weight::Light;
}

const ImpactFeel::Blow& ImpactFeel::BlowOf(Weight weight) const {
  switch (weight) {
    case Weight::Heavy:
      return heavy;
    case Weight::KnockDown:
      return knockDown;
    case Weight::Light:
      break;
  }
  return light;
}

void ImpactFeel::Burst(const eng::SceneTemplate* effect, int count, float scale) const {
  if (!effect || count <= 0) return;
  eng::SceneObject* burst =
      eng::Instantiate(effect, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (auto* b = burst ? burst->GetComponent<SparkBurst>() : nullptr) {
    b->Throw(count, scale * FeelStrength::Flash());
  }
}

}  // namespace game
