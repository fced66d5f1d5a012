#pragma once

#include "engine/core/Scene.h"
#include "game/content/HallData.h"

namespace game {

class LivingCrowd;

// The stands behind the barricade and the fans on them, from the
// crowd's part of data/hall.json: risers, then for each seat a torso, a head,
// maybe hair, and two arms hinged at the shoulders, in the file's builds and
// palettes, and a pool of camera flashes. Eight fans at a time share one
// skinned mesh (FanGroup), so the renderer draws 230 fans in 29 calls of one
// instance each. The looks come from a generator of its own seeded by the seat: the
// game's random numbers are left as they were.
class CrowdBuilder {
 public:
  static constexpr const char* kName = "Crowd";
  static constexpr int kFlashes = 24;

  static LivingCrowd* Build(eng::Scene& scene, eng::Transform* parent, const HallData& hall,
                               float floorY);
};

}  // namespace game
