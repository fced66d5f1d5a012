#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneTemplate.h"
#include "game/fighters/Weapon.h"

namespace game {

// A weapon lying in the arena. Tells the player when it comes in and goes
// out of reach ("ItemInRange", "ItemOutOfRange" with this object), and hands
// the weapon over on "OnPickup".
class WeaponPickup : public eng::Component {
 public:
  std::shared_ptr<Weapon> weapon = std::make_shared<Weapon>();
  std::string SFX;
  const eng::SceneTemplate* pickupEffect = nullptr;
  float pickUpRange = 1.0f;
  std::vector<eng::Ref<eng::SceneObject>> Players;
  eng::Ref<eng::SceneObject> playerinRange;

  WeaponPickup();

  // Players are collected here once; one created later is never noticed.
  void Start() override;
  // Every frame, after the players have moved.
  void LateUpdate() override;

  void OnPickup(eng::SceneObject* player);
  void GiveWeaponToPlayer(eng::SceneObject* player);
};

}  // namespace game
