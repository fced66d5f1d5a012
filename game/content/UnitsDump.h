#pragma once

#include <string>

#include "engine/platform/StateDump.h"
#include "game/fighters/UNITSTATE.h"

namespace game {

// dump-state's "units": every fighter of the scene (tagged "Player" or
// "Enemy") with its name, tag, state, health, position and facing; an
// opponent also with its ring name, tactic, range band and whether it engages.
class UnitsDump {
 public:
  static void Register();
  static eng::StateDump::Json Units();
  static std::string StateName(UNITSTATE state);
};

}  // namespace game
