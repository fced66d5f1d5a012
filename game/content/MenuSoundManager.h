#pragma once

#include "engine/core/Scene.h"
#include "game/audio/SoundManagerScript.h"

namespace game {

// The sound manager of the menu scenes, on "Sound Manger": the clip source on
// the object itself, the ring bell and the commentary place on its first two
// children, the menu music on the third.
class MenuSoundManager {
 public:
  static SoundManagerScript* Build(eng::Scene& scene);
};

}  // namespace game
