#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/content/FighterLook.h"
#include "game/content/OpponentData.h"

namespace game {

// A career opponent: a root tagged "Enemy" on the layer "Enemy" with its
// body, health and AI, and a model child with the figure, its animator and
// the animator bridge. Its attacks and tuned values come from the data.
class OpponentTemplate {
 public:
  static constexpr float kCapsuleRadius = 0.3f;
  static constexpr float kCapsuleHeight = 1.8f;
  static constexpr const char* kNamesAsset = "EnemyNames";

  // A look drawn from the palette.
  static FighterLook RandomLook(const OpponentData& data);
  static eng::SceneObject* Spawn(eng::Scene& scene, const OpponentData& data,
                                 std::shared_ptr<const eng::AnimatorController> controller,
                                 glm::vec3 position, const FighterLook& look);
};

}  // namespace game
