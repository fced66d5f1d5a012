#pragma once

#include "engine/core/Scene.h"
#include "game/match/Gameplayscript.h"

namespace game {

// The one-versus-one ring, wired into the scene's Gameplayscript: the group
// "OneVSOne" holds one hidden group per roster opponent, each with its
// opponent, that opponent's tag partner and the partner's waiting place;
// the player's partner waits in the other corner and the HUD's
// "HelpButton" calls it. The chosen opponent (GameConstants::onevsoneobject)
// is the wave sequencer's only opponent, so beating it wins the match. The
// intro's stage comes with it.
class VersusRing {
 public:
  static constexpr const char* kGroup = "OneVSOne";
  static constexpr const char* kHelpButton = "HelpButton";
  static constexpr const char* kPlayerPartner = "PlayerPartner";

  // After the UI, so the help button sits on the HUD and the partners find
  // the joystick.
  static void Build(eng::Scene& scene, Gameplayscript& control);
};

}  // namespace game
