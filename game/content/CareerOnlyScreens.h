#pragma once

#include "game/match/Gameplayscript.h"

namespace game {

// The parts of the fight's screens that only a career match uses: the
// level's objective dialog and the wave HUD (the countdown to the next
// entrance and the opponents still waiting, with their captions). The other
// modes put them away when they build the scene.
class CareerOnlyScreens {
 public:
  static void Hide(Gameplayscript& control);
};

}  // namespace game
