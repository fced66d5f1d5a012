#pragma once

#include <memory>

#include "game/fighters/DamageObject.h"

namespace game {

// A weapon record as the player holds it. For now only its attack record,
// which projectiles fired with it carry.
struct Weapon {
  std::shared_ptr<DamageObject> damageObject;
};

}  // namespace game
