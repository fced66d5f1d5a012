#pragma once

#include "engine/core/SceneTemplate.h"

namespace game {

// The small contact effects of the fighters: a hot flash for a landed blow, a
// cold one for a blocked blow, a puff of dust for take-offs and landings.
// Each removes itself a moment later.
class FighterEffects {
 public:
  static const eng::SceneTemplate* HitFlash();
  static const eng::SceneTemplate* DefendFlash();
  static const eng::SceneTemplate* Dust();
};

}  // namespace game
