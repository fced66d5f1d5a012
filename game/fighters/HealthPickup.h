#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneTemplate.h"

namespace game {

// Restores health to the first player that walks onto it, then goes.
class HealthPickup : public eng::Component {
 public:
  int RestoreHP = 1;
  std::string pickupSFX;
  const eng::SceneTemplate* pickupEffect = nullptr;
  float pickUpRange = 1.0f;
  std::vector<eng::Ref<eng::SceneObject>> Players;

  // Players are collected here once; one created later is never noticed.
  void Start() override;
  // Every frame, after the players have moved.
  void LateUpdate() override;

  void AddHealthToPlayer(eng::SceneObject* player);
};

}  // namespace game
