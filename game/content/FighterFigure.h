#pragma once

#include <memory>
#include <string>

#include "engine/animation/Skeleton.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "game/content/FighterLook.h"

namespace game {

// A fighter's figure: a Skeleton component on the root and one skinned body
// mesh that follows its joints, drawn by a renderer on the root.
class FighterFigure {
 public:
  static void Build(eng::SceneObject& root, const FighterLook& look);
  // The body of a look, made once and shared by every figure that wears it.
  // Equal for two looks exactly when they make the same body.
  static std::string KeyOf(const FighterLook& look);
  static std::shared_ptr<eng::Mesh> BodyOf(const eng::Skeleton& skeleton, const FighterLook& look);
};

}  // namespace game
