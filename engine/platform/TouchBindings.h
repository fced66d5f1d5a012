#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

// Which keys and gamepad buttons press which on-screen widgets on a desktop,
// and which drive the on-screen joystick. Data: data/touch-bindings.json.
struct TouchBindings {
  struct Button {
    std::string widget;
    std::vector<std::string> keys;     // key names, as the keyboard reports them
    std::vector<std::string> gamepad;  // "a", "b", "x", "y", "leftshoulder", ...
  };
  struct Directions {
    std::vector<std::string> up, down, left, right;
  };
  struct Joystick {
    std::string widget;  // empty: no joystick
    Directions keys;
    Directions gamepad;
    std::string stick = "left";  // "left", "right" or "" for none
    float deadZone = 0.2f;
    float reach = 1.0f;  // how far a full push drags, in half the widget's size
  };

  std::vector<Button> buttons;
  Joystick joystick;

  // Unknown keys are ignored; a wrong kind of value is an error (`problem` says which).
  static bool FromJson(const nlohmann::json& doc, TouchBindings& out, std::string& problem);
  // Empty bindings and a log line when the file is missing or bad.
  static TouchBindings Load(const std::filesystem::path& file);

  static bool SameName(std::string_view a, std::string_view b);  // case-insensitive
};

}  // namespace eng
