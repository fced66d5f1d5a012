#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/input/InputSettings.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerQueue.h"

namespace eng {

// Keys, mouse and joypad buttons, named axes and the pointer queue, as game
// code reads them. The platform (real devices) and ScriptedInput write the
// same state. Once a frame, before the frame's events are fed in, the loop
// calls BeginFrame(): "went down" and "went up" then mean "since the last
// BeginFrame", so a key pressed and released between two frames reads as
// down and up but not held.
class Input {
 public:
  // Frame loop and device side.
  static void BeginFrame();
  static void SetKey(KeyCode key, bool down);
  static bool SetKey(std::string_view keyName, bool down);  // false for an unknown name
  static void SetMouseButton(int button, bool down);
  static void SetMousePosition(glm::vec2 windowPixels);
  static void SetJoystickButton(int button, bool down);
  // The device's value, -1..1, for axis 0 (left stick x), 1 (left stick y, down
  // positive), 2, 3 (right stick) and so on.
  static void SetJoystickAxis(int axis, float value);
  // Focus lost: everything held is let go (and reads as went up).
  static void ReleaseAll();
  // Back to the state at program start, with the default settings (tests).
  static void Reset();

  static void SetSettings(InputSettings settings);
  static const InputSettings& settings();

  // Game side. Unknown names read as not pressed and are logged once.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetKey(std::string_view keyName);
  static bool GetKeyDown(std::string_view keyName);
  static bool GetKeyUp(std::string_view keyName);
  static bool anyKey();
  static bool anyKeyDown();

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec2 mousePosition();

  static bool GetJoystickButton(int button);
  static bool GetJoystickButtonDown(int button);
  static bool GetJoystickButtonUp(int button);
  static float GetJoystickAxis(int axis);  // as the device gave it

  // A named axis, -1..1: key entries smoothed, stick entries with their dead
  // zone and sensitivity. GetAxisRaw: keys as -1, 0 or 1, sticks after the
  // dead zone only.
  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName);
  // A button by a name of the settings (its positive keys), or else by key
  // name: GetButton("Jump"), GetButton("joystick button 0").
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);

  static PointerQueue& pointers();
};

}  // namespace eng
