#pragma once

#include "engine/core/Scene.h"

namespace game {

class LivingCrowd;

// The ring and what stands around it, as scenery dressed from data/hall.json:
// the mat with its printed logo and the apron with the name, posts with
// padded turnbuckles, three ropes a side, steel steps, the floor, the
// barricade, the ramp and stage with the big screen, the light rigs over the
// ring, the living crowd, and the spotlight lighting.
class ArenaBuilder {
 public:
  static constexpr float kRingHalfX = 4.0f;  // the mat is 8 m along X
  static constexpr float kRingHalfZ = 2.5f;  // and 5 m deep

  // All of it: the ring and the hall, then the crowd.
  static void Build(eng::Scene& scene);
  static void BuildRingAndHall(eng::Scene& scene);
  static LivingCrowd* BuildCrowd(eng::Scene& scene);
  // What the fighters stand on and bump into: the mat and the floor on the
  // layer "Environment", and the ropes as walls on that same layer.
  static void BuildColliders(eng::Scene& scene);
};

}  // namespace game
