#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// A trigger under the arena's edges: whatever falls in is removed, and the
// level may start again. It never reports a unit as killed.
class KillBox : public eng::Component {
 public:
  bool RestartOnPlayerKill = false;
  bool RestartOnEnemyKill = false;

  void OnTriggerEnter(eng::Collider* other) override;

  eng::Routine RestartLevel();
};

}  // namespace game
