#pragma once

#include "engine/core/Component.h"

namespace game {

// The fighter that walks the main menu's path: at a stop it strikes a pose
// for a second, then walks on. Expects an animator with the bool "isshoot"
// and a path mover on its object.
class MainMenuPlayerController : public eng::Component {
 public:
  static constexpr const char* kShootParameter = "isshoot";
  static constexpr float kPoseSeconds = 1.0f;

  MainMenuPlayerController();

  void ChangeAnimation();

 private:
  eng::Routine PoseThenWalkOn();
};

}  // namespace game
