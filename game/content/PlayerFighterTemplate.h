#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/animation/AnimatorController.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/content/FighterLook.h"
#include "game/content/PlayerAttackData.h"
#include "game/content/PlayerFighterData.h"

namespace game {

// The first fighter the player gets: a root tagged "Player" on the layer
// "Player" carrying the body, the state, health, movement and combat, and a
// model child with the figure, its animator and the animator bridge.
class PlayerFighterTemplate {
 public:
  static constexpr float kCapsuleRadius = 0.3f;
  static constexpr float kCapsuleHeight = 1.8f;

  static FighterLook Look();
  // The fighter built onto `root`, with its own look.
  static void Build(eng::Scene& scene, eng::SceneObject& root, const PlayerFighterData& build,
                    const PlayerAttackData& attacks,
                    std::shared_ptr<const eng::AnimatorController> controller,
                    const FighterLook& look);
  static eng::SceneObject* Spawn(eng::Scene& scene, const PlayerFighterData& build,
                                 const PlayerAttackData& attacks,
                                 std::shared_ptr<const eng::AnimatorController> controller,
                                 glm::vec3 position);
  // The model child: the figure turned so that its body's facings show it
  // looking along -X (Right) and +X (Left).
  static eng::SceneObject* AddModel(eng::Scene& scene, eng::SceneObject& root,
                                    const FighterLook& look,
                                    std::shared_ptr<const eng::AnimatorController> controller);
};

}  // namespace game
