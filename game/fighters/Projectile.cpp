/*
 * Launches a shot along X when it starts and passes its damage record to enemies it touches. Start
 * reads the direction once, so it must be set before then.
 */
#include "game/fighters/Projectile.h"

#include "engine/core/Objects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighters/IDamagable.h"

namespace game {

void Projectile::Start() {
  if (auto* rb = GetComponent<eng::Rigidbody>()) {
    rb->SetVelocity(glm::vec3(speed * static_cast<float>(direction), 0.0f, 0.0f));
  }
  // As a trigger it passes through bodies and reports the contact to OnTriggerEnter.
  if (auto* collider = GetComponent<eng::Collider>()) collider->SetIsTrigger(true);
  glm::vec3 here = transform().position();
  if (EffectOnSpawn) eng::Instantiate(EffectOnSpawn, here, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Projectile::OnTriggerEnter(eng::Collider* other) {
  eng::SceneObject* object = other ? other->gameObject() : nullptr;
  if (!object || !object->CompareTag("Enemy")) return;
  auto* target = object->GetComponent<IDamagable<DamageObject>>();
  // Without a damage record the shot flies on and hits nothing.
  if (!target || !damage) return;
  target->Hit(*damage);
  // Comes after the hit; otherwise the shot goes on to further enemies.
  if (destroyOnHit) eng::Destroy(gameObject());
}

void Projectile::SetDamage(std::shared_ptr<DamageObject> d) {
  damage = std::move(d);
}

}  // namespace game
