#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/AxisSetting.h"

namespace eng {

// The named axes and buttons of the project. The game may load its own table;
// Defaults() holds the usual ones:
//   "Horizontal", "Vertical"            arrows / A D S W, and the left stick
//   "Joypad Left-Right", "Joypad Up-Down"  the left stick (axes 0 and 1, y inverted)
//   "Jump", "Submit", "Cancel"          Space; Return, joystick button 0; Escape
//
// As JSON: {"axes": [{"name": "Joypad Up-Down", "type": "joystick", "axis": 1,
//   "deadZone": 0.19, "sensitivity": 1, "invert": true}, {"name": "Horizontal",
//   "type": "keys", "negative": "LeftArrow", "positive": "RightArrow",
//   "altNegative": "A", "altPositive": "D", "gravity": 3, "sensitivity": 3,
//   "snap": true}]}. Missing fields take the defaults of AxisSetting.
struct InputSettings {
  std::vector<AxisSetting> axes;

  static InputSettings Defaults();
  // Bad entries are logged and left out; nullopt (and a line) when the text
  // is not a table of axes at all.
  static std::optional<InputSettings> FromJson(const nlohmann::json& json);
  static std::optional<InputSettings> Parse(std::string_view text);
  static std::optional<InputSettings> LoadFile(const std::filesystem::path& file);
  // The text resource of that name (Resources::LoadText), or the defaults,
  // with a line saying why.
  static InputSettings LoadOrDefaults(std::string_view resourceName);

  bool Has(std::string_view name) const;
};

}  // namespace eng
