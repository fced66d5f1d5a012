#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneTemplate.h"
#include "game/fighters/DamageObject.h"
#include "game/fighters/IDamagable.h"

namespace game {

// A prop that fighters can hit: it sounds, may leave its broken form, may
// pop out an item by chance, and may go.
class BreakableObject : public eng::Component, public IDamagable<DamageObject> {
 public:
  std::string hitSFX;
  const eng::SceneTemplate* destroyedGO = nullptr;
  bool orientToImpactDir = false;
  const eng::SceneTemplate* spawnItem = nullptr;
  float spawnChance = 100.0f;  // percent
  bool destroyOnHit = false;

  // On the hit masks' layer from its first frame.
  void Start() override;

  void Hit(DamageObject& DO) override;

 private:
  void LeaveBrokenProp(const DamageObject& DO);
  void SpawnItem();
};

}  // namespace game
