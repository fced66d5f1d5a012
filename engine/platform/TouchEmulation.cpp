/*
 * Turns key, pad button and stick input into pointer events on named widgets. Source sends a
 * button's Down or Up at once, while joystick input is only stored until Update turns it into a
 * press, drags and a release. Each button's pointer id is the first id plus its index, and the
 * joystick takes the next one, so the button list must not change after construction.
 */
#include "engine/platform/TouchEmulation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"

namespace eng {

namespace {

// Key names have aliases ("Up" is "UpArrow"); pad buttons go by SDL's names.
bool SameSource(std::string_view a, std::string_view b, bool gamepad) {
  if (!gamepad) {
    std::optional<KeyCode> ka = KeyFromName(a), kb = KeyFromName(b);
    if (ka && kb) return *ka == *kb;
  }
  return TouchBindings::SameName(a, b);
}

bool Listed(const std::vector<std::string>& names, std::string_view name, bool gamepad) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& n) { return SameSource(n, name, gamepad); });
}

const char* DirectionOf(const TouchBindings::Directions& d, std::string_view name, bool gamepad) {
  // The first match wins: a name listed under both up and left counts as up.
  if (Listed(d.up, name, gamepad)) return "up";
  if (Listed(d.down, name, gamepad)) return "down";
  if (Listed(d.left, name, gamepad)) return "left";
  if (Listed(d.right, name, gamepad)) return "right";
  return nullptr;
}

// One spelling per physical source, so a press reported under one alias is cleared by a release
// under another. The prefix keeps key "a" and pad button "a" apart.
std::string SourceKey(std::string_view name, bool gamepad) {
  std::string key = gamepad ? "pad:" : "key:";
  if (!gamepad) {
    if (std::optional<KeyCode> code = KeyFromName(name)) return key + std::string(KeyName(*code));
  }
  for (char c : name) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace

TouchEmulation::TouchEmulation(TouchBindings bindings, PointerTarget& target)
    : joystick_(std::move(bindings.joystick)), target_(target) {
  for (TouchBindings::Button& b : bindings.buttons) buttons_.push_back({std::move(b), {}, false});
}

void TouchEmulation::Source(std::string_view name, bool down, bool gamepad) {
  const std::string source = SourceKey(name, gamepad);
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    ButtonState& button = buttons_[i];
    // No early exit, since one source may be bound to several buttons.
    if (!Listed(gamepad ? button.binding.gamepad : button.binding.keys, name, gamepad)) continue;
    if (down) {
      button.heldBy.insert(source);
    } else {
      button.heldBy.erase(source);
    }
    UpdateButton(button, kFirstPointerId + static_cast<int>(i));
  }
  TrackDirection(name, down, gamepad);
}

void TouchEmulation::UpdateButton(ButtonState& button, int pointerId) {
  // Down goes out with the first source and Up with the last: two keys held on one button make a
  // single press.
  const bool wanted = !button.heldBy.empty();
  if (wanted && !button.pressed) {
    ScreenRect rect;
    // The button stays unpressed but its source stays held, so the next down event for it tries
    // again.
    if (!FindWidget(button.binding.widget, rect)) return;
    button.position = rect.centre();
    button.pressed = true;
    target_.Pointer(PointerPhase::Down, button.position, pointerId);
  } else if (!wanted && button.pressed) {
    button.pressed = false;
    // Uses the stored position, so the release goes out even if the widget has vanished.
    target_.Pointer(PointerPhase::Up, button.position, pointerId);
  }
}

void TouchEmulation::TrackDirection(std::string_view name, bool down, bool gamepad) {
  if (joystick_.widget.empty()) return;
  const char* direction = DirectionOf(gamepad ? joystick_.gamepad : joystick_.keys, name, gamepad);
  if (!direction) return;
  // For example "pad:a>up". A key and a pad button holding the same direction are separate
  // entries, so releasing one keeps the other.
  const std::string held = SourceKey(name, gamepad) + ">" + direction;
  if (down) {
    heldDirections_.insert(held);
  } else {
    heldDirections_.erase(held);
  }
}

void TouchEmulation::GamepadStick(std::string_view stick, glm::vec2 position) {
  if (joystick_.stick.empty() || !TouchBindings::SameName(stick, joystick_.stick)) return;
  stick_ = position;
}

glm::vec2 TouchEmulation::joystickDirection() const {
  glm::vec2 d(0.0f);
  for (const std::string& held : heldDirections_) {
    std::string_view direction = std::string_view(held).substr(held.find('>') + 1);
    if (direction == "up") d.y -= 1.0f;
    if (direction == "down") d.y += 1.0f;
    if (direction == "left") d.x -= 1.0f;
    if (direction == "right") d.x += 1.0f;
  }
  // Two sources for up add to -2 and clamp to -1; up and down together cancel.
  d = glm::clamp(d, glm::vec2(-1.0f), glm::vec2(1.0f));
  // The stick counts only when the held directions sum to zero. With a dead zone of 0.2, (0.1,
  // 0.1) has length 0.14 and is ignored.
  if (d == glm::vec2(0.0f) && glm::length(stick_) > joystick_.deadZone) d = stick_;
  // Up and right give (1, -1), shortened to about (0.71, -0.71), so diagonals drag no further.
  if (glm::length(d) > 1.0f) d = glm::normalize(d);
  return d;
}

void TouchEmulation::Update() {
  if (joystick_.widget.empty()) return;
  const glm::vec2 direction = joystickDirection();
  const int id = joystickPointerId();
  if (direction == glm::vec2(0.0f)) {
    if (joystickPressed_) target_.Pointer(PointerPhase::Up, joystickPosition_, id);
    joystickPressed_ = false;
    return;
  }
  ScreenRect rect;
  // A pointer already down stays where it was until the widget returns or the direction falls to
  // zero.
  if (!FindWidget(joystick_.widget, rect)) return;
  if (!joystickPressed_) {
    joystickPosition_ = rect.centre();
    target_.Pointer(PointerPhase::Down, joystickPosition_, id);
    joystickPressed_ = true;
  }
  // A widget 200 wide centred at x = 300, with direction 0.5 and reach 1, puts the pointer at 350.
  const glm::vec2 position = rect.centre() + direction * rect.size() * 0.5f * joystick_.reach;
  if (position != joystickPosition_) target_.Pointer(PointerPhase::Drag, position, id);
  joystickPosition_ = position;
}

void TouchEmulation::ReleaseAll() {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i].heldBy.clear();
    UpdateButton(buttons_[i], kFirstPointerId + static_cast<int>(i));
  }
  heldDirections_.clear();
  stick_ = glm::vec2(0.0f);
  // Sends the joystick's Up now, without waiting for the next frame.
  Update();
}

bool TouchEmulation::ButtonHeld(std::string_view widget) const {
  return std::any_of(buttons_.begin(), buttons_.end(),
                     [&](const ButtonState& b) { return b.pressed && b.binding.widget == widget; });
}

bool TouchEmulation::FindWidget(const std::string& name, ScreenRect& rect) {
  std::optional<ScreenRect> found = target_.FindWidget(name);
  if (!found) {
    // Warns once per disappearance: finding the widget again clears the entry.
    if (reportedMissing_.insert(name).second) {
      Log::Warning(fmt::format("touch emulation: no visible widget '{}' to press", name));
    }
    return false;
  }
  reportedMissing_.erase(name);
  rect = *found;
  return true;
}

}  // namespace eng
