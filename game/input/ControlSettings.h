#pragma once

#include <string>

#include <glm/glm.hpp>

#include "game/content/ControlsData.h"

namespace game {

// The player's own shape of the controls, kept in the saved progress under
// keys of their own ("controls...."), beside and apart from every older key:
// where each touch control sits, its size and opacity, the left-handed mirror,
// the floating stick, vibration, and the reduced shake and flashes. A key
// never written reads as the default of data/controls.json.
class ControlSettings {
 public:
  static constexpr const char* kMirror = "controls.mirror";
  static constexpr const char* kFloatingStick = "controls.floatingstick";
  static constexpr const char* kVibration = "controls.vibration";
  static constexpr const char* kReduceShake = "controls.reduceshake";

  // One control as the player left it, on the right-handed side: the
  // mirror is applied by Placement, never stored in these.
  struct Shape {
    glm::vec2 centre{0.0f};  // from the control's corner, reference canvas units
    int sizePercent = 100;
    int opacityPercent = 100;
  };
  // Where a control is drawn now: its corner (mirrored if set), its centre
  // from there, its scale and its opacity (1 = the look as designed).
  struct Placement {
    glm::vec2 anchor{0.0f};
    glm::vec2 centre{0.0f};
    float scale = 1.0f;
    float opacity = 1.0f;
  };

  static bool Mirrored();
  static void SetMirrored(bool on);
  static bool FloatingStick();
  static void SetFloatingStick(bool on);
  static bool Vibration();
  static void SetVibration(bool on);
  static bool ReduceShakeAndFlashes();
  static void SetReduceShakeAndFlashes(bool on);

  static Shape ShapeOf(const ControlsData::Control& control);
  // Kept within the data's size and opacity ranges.
  static void SetShape(const ControlsData::Control& control, Shape shape);
  static Placement PlacementOf(const ControlsData::Control& control);
  // Every control back where the data puts it, unmirrored.
  static void ResetLayout();

  // "controls.<widget>.<x|y|size|opacity>"
  static std::string Key(const std::string& widget, const char* part);

  // The same placement on the other side: a centre measured from one edge
  // lies as far from the other.
  static Placement Mirror(Placement placement);
};

}  // namespace game
