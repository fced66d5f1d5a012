#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneTemplate.h"

namespace game {

// The arena's props, built from primitives so each looks like what it is:
// weapons lying on the floor (a knife, a bat that breaks, a ball to throw),
// a medkit, crates that break open, kill boxes under the edges, and the
// anchors that place held weapons in a fighter's hand.
class PropTemplates {
 public:
  static constexpr const char* kBallProjectile = "BallProjectile";
  static constexpr const char* kPickupLayer = "Pickup";

  // The pickup layer and the templates loaded by name.
  static void Register();

  static const eng::SceneTemplate* KnifePickup();
  static const eng::SceneTemplate* BatPickup();
  static const eng::SceneTemplate* BallPickup();
  static const eng::SceneTemplate* HealthPickup();
  static const eng::SceneTemplate* Crate();
  static const eng::SceneTemplate* BallProjectile();

  // "Gun", "Knife" and "Ball" on the hand, where a held weapon of that tag sits.
  static void AddHandAnchors(eng::SceneObject& handBone);
  // The bat as the fist holds it (placed by its own template).
  static const eng::SceneTemplate* HeldBatTemplate();
  // Trigger boxes under the four edges of a floor of that half size, top at floorY.
  static void AddKillBoxes(eng::Scene& scene, glm::vec2 halfSize, float floorY);
  // A throw whose release sends the ball out of the hand.
  static std::shared_ptr<eng::AnimationClip> ThrowClip(float releaseTime, float duration);
};

}  // namespace game
