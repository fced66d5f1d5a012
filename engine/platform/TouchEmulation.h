#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/PointerTarget.h"
#include "engine/platform/TouchBindings.h"

namespace eng {

// Lets a keyboard or a gamepad play a touch game: a bound key presses its
// widget with a pointer of its own, through the same path as a finger, and
// lets go of it when released; direction keys or a stick hold the joystick
// widget (pressed at its centre, dragged toward the direction, released).
class TouchEmulation {
 public:
  static constexpr int kFirstPointerId = 1000;
  // The bindings' pointers stay below this id; others' fingers start above.
  static constexpr int kPointerIdEnd = 1200;
  static constexpr bool IsEmulatedPointer(int id) {
    return id >= kFirstPointerId && id < kPointerIdEnd;
  }

  TouchEmulation(TouchBindings bindings, PointerTarget& target);

  void KeyDown(std::string_view key) { Source(key, true, false); }
  void KeyUp(std::string_view key) { Source(key, false, false); }
  void GamepadButton(std::string_view button, bool down) { Source(button, down, true); }
  // A stick's position, -1..1 each way, y down; only the bound stick counts.
  void GamepadStick(std::string_view stick, glm::vec2 position);
  // Once a frame, before input is delivered: moves the joystick's pointer.
  void Update();
  // Lets go of everything (the window lost focus).
  void ReleaseAll();

  // Direction the joystick is held toward now (y down), zero when idle.
  glm::vec2 joystickDirection() const;
  int joystickPointerId() const { return kFirstPointerId + static_cast<int>(buttons_.size()); }
  bool ButtonHeld(std::string_view widget) const;

 private:
  struct ButtonState {
    TouchBindings::Button binding;
    std::set<std::string> heldBy;  // sources now down
    bool pressed = false;
    glm::vec2 position{0.0f};
  };

  void Source(std::string_view name, bool down, bool gamepad);
  void UpdateButton(ButtonState& button, int pointerId);
  void TrackDirection(std::string_view name, bool down, bool gamepad);
  bool FindWidget(const std::string& name, ScreenRect& rect);

  TouchBindings::Joystick joystick_;
  std::vector<ButtonState> buttons_;
  PointerTarget& target_;
  std::set<std::string> heldDirections_;  // "up", "left", ... from keys and pad buttons
  glm::vec2 stick_{0.0f};
  bool joystickPressed_ = false;
  glm::vec2 joystickPosition_{0.0f};
  std::set<std::string> reportedMissing_;
};

}  // namespace eng
