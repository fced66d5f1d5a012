#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class EnemyAI;
class Gameplayscript;

// The player's tag partner, an enemy-AI unit of the one-versus-one scene
// placed inactive. The help button sends it in: it fights the current
// opponent for a few seconds while whoever last hit the player is held
// still, then walks back to its waiting place and leaves.
class CheatPartner : public eng::Component {
 public:
  static constexpr float kHelpSeconds = 5.0f;
  static constexpr float kReturnSeconds = 1.0f;

  CheatPartner();

  eng::Ref<eng::SceneObject> OurPlayer;
  eng::Ref<EnemyAI> ai;
  // The unit that last hit the player; the player's hit handling writes it.
  static inline eng::Ref<eng::SceneObject> inflictorOfPlayer;
  eng::Ref<eng::SceneObject> helpButton;
  eng::Ref<eng::SceneObject> returnGameObject;
  bool returnToPavilian = false;
  eng::Ref<eng::SceneObject> joystick;
  eng::Ref<Gameplayscript> gamePlay;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  void helpButtonOnClick();
  eng::Routine cheatPartner(float delay);
  // The match is decided: the partner stops where it is and holds no one.
  void StandDown();

 private:
  void ReleaseHold();

  bool inCycle_ = false;
};

}  // namespace game
