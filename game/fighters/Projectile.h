#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/fighters/DIRECTION.h"
#include "game/fighters/DamageObject.h"

namespace game {

// A shot fired from an attack animation. For now it only carries what its
// spawner hands it: the way it flies and the record it hits with.
class Projectile : public eng::Component {
 public:
  DIRECTION direction{};
  std::shared_ptr<DamageObject> damage;
};

}  // namespace game
