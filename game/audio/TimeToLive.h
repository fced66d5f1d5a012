#pragma once

#include "engine/core/Component.h"

namespace game {

// Removes its object LifeTime game seconds after its first frame.
class TimeToLive : public eng::Component {
 public:
  TimeToLive();

  float LifeTime = 1.0f;

  void Start() override;
  void DestroyGO();
};

}  // namespace game
