#pragma once

#include <string>

#include "engine/input/KeyCode.h"

namespace eng {

// One source of a named axis. Several entries may share a name; the axis then
// reads whichever is pushed furthest.
struct AxisSetting {
  enum class Type { Keys, JoystickAxis };

  std::string name;
  Type type = Type::Keys;
  // Keys: the value runs toward -1, 0 or +1 at `sensitivity` per second and
  // back to 0 at `gravity` per second; `snap` jumps to 0 on a reversal.
  KeyCode negative = KeyCode::None;
  KeyCode positive = KeyCode::None;
  KeyCode altNegative = KeyCode::None;
  KeyCode altPositive = KeyCode::None;
  float gravity = 3.0f;
  bool snap = true;
  // Joystick axis: the device's value, -1..1 (its y grows downward, as SDL's).
  int axis = 0;
  // Below the dead zone the axis reads 0; above, the rest of the travel is
  // stretched back to 0..1 so the value does not jump at the edge.
  float deadZone = 0.19f;
  float sensitivity = 1.0f;
  bool invert = false;
};

}  // namespace eng
