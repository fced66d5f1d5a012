#pragma once

#include "engine/platform/StateDump.h"

namespace game {

// dump-state's "screens": the named screens of the scene's screen switchers
// that are showing now, in the order the switcher lists them.
class ScreensDump {
 public:
  static void Register();
  static eng::StateDump::Json Screens();
};

}  // namespace game
