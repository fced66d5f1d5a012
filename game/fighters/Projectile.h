#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneTemplate.h"
#include "game/fighters/DIRECTION.h"
#include "game/fighters/DamageObject.h"

namespace game {

// A shot flying straight along X; it hits opponents it passes through.
// Its spawner sets the direction and the record it hits with.
class Projectile : public eng::Component {
 public:
  float speed = 10.0f;
  DIRECTION direction{};
  bool destroyOnHit = false;
  const eng::SceneTemplate* EffectOnSpawn = nullptr;
  std::shared_ptr<DamageObject> damage;

  // The spawner has set the direction and the record.
  void Start() override;
  void OnTriggerEnter(eng::Collider* other) override;

  void SetDamage(std::shared_ptr<DamageObject> d);
};

}  // namespace game
