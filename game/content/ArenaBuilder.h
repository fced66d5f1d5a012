#pragma once

#include "engine/core/Scene.h"

namespace game {

// The ring and what stands around it, as scenery: mat and apron, posts with
// turnbuckle pads, three ropes a side, the floor, the barrier, the ramp with
// its big screen, a dark crowd, and the spotlight lighting.
class ArenaBuilder {
 public:
  static void Build(eng::Scene& scene);
};

}  // namespace game
