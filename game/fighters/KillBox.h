#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace game {

// A trigger under the arena's edges: whatever falls in is removed, and the
// level may start again. It never reports a unit as killed.
class KillBox : public eng::Component {
 public:
  bool RestartOnPlayerKill = false;
  bool RestartOnEnemyKill = false;
  // A scene that has something better for a player who falls in (an offer to
  // get back in the ring) listens here; that player is then handed over
  // instead of being removed, and the level does not restart.
  eng::Event<eng::SceneObject*> onPlayerFall;

  void OnTriggerEnter(eng::Collider* other) override;

  eng::Routine RestartLevel();
};

}  // namespace game
