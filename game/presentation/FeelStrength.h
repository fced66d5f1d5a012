#pragma once

#include "game/input/ControlSettings.h"

namespace game {

// How hard the fight's camera moves and how big its impacts flash: 1 as
// tuned, less for a player who asks for a calmer screen. Every shake and
// camera kick is scaled by `shake`, every impact flash and spark burst by
// `flash`, here and nowhere else.
class FeelStrength {
 public:
  static inline float shake = 1.0f;
  static inline float flash = 1.0f;

  // What the fight uses: none at all with the player's "reduce shake and flashes" on.
  static float Shake() { return ControlSettings::ReduceShakeAndFlashes() ? 0.0f : shake; }
  static float Flash() { return ControlSettings::ReduceShakeAndFlashes() ? 0.0f : flash; }
};

}  // namespace game
