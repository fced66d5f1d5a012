#pragma once

#include "engine/platform/StateDump.h"

namespace game {

// dump-state's "camera": the main camera's shake offset from its rest, so a
// run can see whether the view shook ({"shake": [x, y, z]}; null with no
// shaking camera in the scene).
class CameraDump {
 public:
  static eng::StateDump::Json Camera();
  static void Register();
};

}  // namespace game
