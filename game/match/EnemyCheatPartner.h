#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class EnemyAI;
class Gameplayscript;

// The opponent's tag partner, an enemy-AI unit of the one-versus-one scene.
// The match controller sends it in as the opponent's health falls: it fights
// the player in the opponent's place, the opponent held still meanwhile,
// then walks back to its waiting place and leaves.
class EnemyCheatPartner : public eng::Component {
 public:
  static constexpr float kHoldDelay = 1.0f;
  static constexpr float kReturnSeconds = 1.5f;

  // The unit that last landed an accepted hit on an enemy unit; the enemy hit handling writes it.
  static inline eng::Ref<eng::SceneObject> InflictorPlayer;
  eng::Ref<EnemyAI> ai;
  eng::Ref<eng::SceneObject> enemy;
  eng::Ref<eng::SceneObject> returnObject;
  bool returnBack = false;
  eng::Ref<eng::SceneObject> joystick;
  eng::Ref<Gameplayscript> gamePlayScript;
  eng::Ref<eng::SceneObject> OurPlayer;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  eng::Routine enemyCheatPartner(float delay);
  // The match is decided: the partner stops where it is and gives no one back.
  void StandDown();

 private:
  void ReleaseHold();

  bool inCycle_ = false;
};

}  // namespace game
