#pragma once

#include "engine/core/SceneTemplate.h"

namespace game {

// The contact effects: a hot flash where a blow lands ("HitEffect"), a cold
// one for a block, dust puffs for landings and take-offs. Each removes itself
// a moment later. Register makes them loadable by name.
class EffectResources {
 public:
  static void Register();

  static const eng::SceneTemplate* HitEffect();
  static const eng::SceneTemplate* DefendEffect();
  static const eng::SceneTemplate* DustEffectLand();
  static const eng::SceneTemplate* DustEffectJump();
};

}  // namespace game
