#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks, by its position under a weapon bone, where projectiles appear.
class ProjectileSpawnPos : public eng::Component {};

}  // namespace game
