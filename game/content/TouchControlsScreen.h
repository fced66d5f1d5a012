#pragma once

#include "engine/core/SceneObject.h"

namespace game {

class UIManager;

// The on-screen controls of a fight: the stick at the lower left with its
// knob and four arrows, PUNCH, KICK, JUMP and DEFEND at the lower right. Each
// control is anchored to its corner, so it stays there at any window shape,
// thumb-sized and see-through so the fight shows under it. The objects carry
// stable names that scripts and data/touch-bindings.json press.
class TouchControlsScreen {
 public:
  static constexpr const char* kName = "TouchScreenControls";
  static constexpr const char* kJoystick = "Joystick";
  static constexpr const char* kPunchButton = "PunchButton";
  static constexpr const char* kKickButton = "KickButton";
  static constexpr const char* kJumpButton = "JumpButton";
  static constexpr const char* kDefendButton = "DefendButton";

  // Adds the screen under `canvas`, hidden, and lists it in `screens` under
  // kName; the input manager shows it on its first frame.
  static eng::SceneObject* Build(eng::SceneObject& canvas, UIManager& screens);
};

}  // namespace game
