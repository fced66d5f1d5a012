#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"

namespace game {

class HallData;

// A fighter's shadow on the mat from the rigs overhead: a soft dark oval kept
// on the ground under the pelvis by a SimpleBlobShadow, shrinking as the body
// rises. Cheaper than a shadow map and as clear at a phone's size; how dark
// and how large is the hall's lighting data.
class FighterShadow {
 public:
  static eng::SceneObject* Add(eng::SceneObject& figure, eng::SceneObject& pelvis,
                               const HallData& hall);
  // The oval: opaque in the middle, fading to nothing at its rim.
  static const std::shared_ptr<eng::Mesh>& Oval();
};

}  // namespace game
