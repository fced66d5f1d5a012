#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneTemplate.h"
#include "game/fighters/DEGENERATETYPE.h"
#include "game/fighters/DamageObject.h"

namespace game {

// A weapon as a pickup offers it and the player then holds it. Shared by
// reference (std::shared_ptr): the player holds the pickup's own record.
class Weapon {
 public:
  std::string weaponName;
  // Template of the weapon as held; the copy in the player's hand is playerHand.
  const eng::SceneTemplate* playerHandPrefab = nullptr;
  const eng::SceneTemplate* WeaponEndState = nullptr;  // the broken remains
  int timesToUse = 1;
  DEGENERATETYPE degenerateType = DEGENERATETYPE::DEGENERATEONUSE;
  std::shared_ptr<DamageObject> damageObject = std::make_shared<DamageObject>();
  std::string useSound;
  std::string breakSound;
  eng::Ref<eng::SceneObject> playerHand;

  void useWeapon();
  void onHitSomething();
  void BreakWeapon();
};

}  // namespace game
