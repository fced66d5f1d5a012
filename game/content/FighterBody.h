#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "game/content/FighterFigureDetail.h"
#include "game/content/FighterLook.h"

namespace game {

// One fighter's body as a single smooth skinned mesh over the humanoid joint
// layout: torso, neck and head lofted as one piece, arms, legs, fists and
// boots lofted along their bones and weighted across the joints, a face of
// small shapes on the head; the costume is painted into the vertex colours.
// Built at load time from the look and the detail levels, finest first, each
// level the `distant` stand-in of the one before.
class FighterBody {
 public:
  // `rest`: each joint's rest position in the figure's frame, in the layout's
  // order (the skeleton's, for the look's height).
  static std::shared_ptr<eng::Mesh> Build(const std::vector<glm::vec3>& rest,
                                          const FighterLook& look,
                                          const std::vector<FighterFigureDetail::Level>& levels);
  // One level: `segments` around each cross-section, `rings` steps between
  // two of a part's sections; `face` adds the eyes, brows, nose and mouth.
  static std::shared_ptr<eng::Mesh> BuildLevel(const std::vector<glm::vec3>& rest,
                                               const FighterLook& look, int segments, int rings,
                                               bool face);
};

}  // namespace game
