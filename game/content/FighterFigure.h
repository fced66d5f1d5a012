#pragma once

#include "engine/core/SceneObject.h"
#include "game/content/FighterLook.h"

namespace game {

// Builds a blocky fighter from primitives on a joint skeleton: a Skeleton
// component on the root, one mesh hung on each joint.
class FighterFigure {
 public:
  static void Build(eng::SceneObject& root, const FighterLook& look);
};

}  // namespace game
