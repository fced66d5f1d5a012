#pragma once

#include "engine/core/SceneObject.h"
#include "game/content/ControlsData.h"
#include "game/input/ControlSettings.h"

namespace game {

class UIManager;

// The on-screen controls of a fight: the stick at the lower left with its
// knob and four arrows, PUNCH, KICK, JUMP and DEFEND at the lower right (the
// other way round when mirrored for the left-handed). Each control is anchored
// to its corner, so it stays there at any window shape, thumb-sized and
// see-through so the fight shows under it; where it sits, its size and its
// opacity are the player's (ControlSettings) over data/controls.json. The
// objects carry stable names that scripts and data/touch-bindings.json press.
// Beside them: the floating stick's zone when that is on, the fade while a
// keyboard or gamepad plays, and the vibration on contact.
class TouchControlsScreen {
 public:
  static constexpr const char* kName = "TouchScreenControls";
  static constexpr const char* kJoystick = "Joystick";
  static constexpr const char* kPunchButton = "PunchButton";
  static constexpr const char* kKickButton = "KickButton";
  static constexpr const char* kJumpButton = "JumpButton";
  static constexpr const char* kDefendButton = "DefendButton";
  static constexpr const char* kFloatingStickZone = "FloatingStickZone";
  // In the order they are built (and listed among the pressable objects).
  static constexpr const char* kWidgets[] = {kJoystick, kPunchButton, kKickButton, kDefendButton,
                                             kJumpButton};

  // Adds the screen under `canvas`, hidden, and lists it in `screens` under
  // kName; the input manager shows it on its first frame.
  static eng::SceneObject* Build(eng::SceneObject& canvas, UIManager& screens);
  // One control as the fight draws it, at `at`. Live, it plays; otherwise it
  // is only its pictures (the layout editor's stand-in). Null for a widget
  // that is not one of kWidgets.
  static eng::SceneObject* AddControl(eng::SceneObject& parent,
                                      const ControlsData::Control& control,
                                      const ControlSettings::Placement& at, bool live);
};

}  // namespace game
