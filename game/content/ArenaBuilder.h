#pragma once

#include "engine/core/Scene.h"

namespace game {

// The ring and what stands around it, as scenery: mat and apron, posts with
// turnbuckle pads, three ropes a side, the floor, the barrier, the ramp with
// its big screen, a dark crowd, and the spotlight lighting.
class ArenaBuilder {
 public:
  static constexpr float kRingHalfX = 4.0f;  // the mat is 8 m along X
  static constexpr float kRingHalfZ = 2.5f;  // and 5 m deep

  static void Build(eng::Scene& scene);
  // What the fighters stand on and bump into: the mat and the floor on the
  // layer "Environment", and the ropes as walls on that same layer.
  static void BuildColliders(eng::Scene& scene);
};

}  // namespace game
