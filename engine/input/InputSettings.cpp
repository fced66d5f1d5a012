/*
 * Builds axis tables from the built-in list or from JSON. Text from a file or a resource goes
 * through Parse to FromJson, which hands each array element to ReadAxis, and that resolves key
 * names through ReadKey. A fault inside one element costs only that element, while a fault in the
 * document as a whole comes back as nullopt. LoadOrDefaults is the one loader that turns such a
 * failure into Defaults(); the others leave the choice to their caller.
 */
#include "engine/input/InputSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {

namespace {

AxisSetting KeyAxis(std::string name, KeyCode negative, KeyCode positive, KeyCode altNegative,
                    KeyCode altPositive) {
  AxisSetting a;
  a.name = std::move(name);
  a.type = AxisSetting::Type::Keys;
  a.negative = negative;
  a.positive = positive;
  a.altNegative = altNegative;
  a.altPositive = altPositive;
  a.gravity = 3.0f;
  a.sensitivity = 3.0f;
  a.deadZone = 0.001f;
  return a;
}

AxisSetting StickAxis(std::string name, int axis, bool invert) {
  AxisSetting a;
  a.name = std::move(name);
  a.type = AxisSetting::Type::JoystickAxis;
  a.axis = axis;
  a.invert = invert;
  return a;
}

// Both negative keys are None, so only the positive pair can drive the axis. The type and dead
// zone stay as KeyAxis set them.
AxisSetting ButtonAxis(std::string name, KeyCode positive, KeyCode altPositive) {
  AxisSetting a = KeyAxis(std::move(name), KeyCode::None, positive, KeyCode::None, altPositive);
  a.gravity = 1000.0f;
  a.sensitivity = 1000.0f;
  return a;
}

// An absent field counts as success and leaves `out` alone, so the key keeps its default. A field
// that is present must be a string KeyFromName knows: null, a number and even "None" fail. To
// leave a key unbound, omit the field.
bool ReadKey(const nlohmann::json& entry, const char* field, const std::string& axisName,
             KeyCode& out) {
  if (!entry.contains(field)) return true;
  const auto& value = entry[field];
  std::optional<KeyCode> key =
      value.is_string() ? KeyFromName(value.get<std::string>()) : std::nullopt;
  if (!key) {
    Log::Error(fmt::format("input settings: axis {}: unknown key in '{}'", axisName, field));
    return false;
  }
  out = *key;
  return true;
}

std::optional<AxisSetting> ReadAxis(const nlohmann::json& entry) {
  if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
    Log::Error("input settings: an axis without a name is left out");
    return std::nullopt;
  }
  AxisSetting a;
  a.name = entry["name"].get<std::string>();
  const std::string type = entry.value("type", std::string("keys"));
  if (type == "joystick") {
    a.type = AxisSetting::Type::JoystickAxis;
  } else if (type != "keys") {
    Log::Error(fmt::format("input settings: axis {}: unknown type '{}'", a.name, type));
    return std::nullopt;
  }
  // The && chain stops at the first bad key, so an entry with several logs just one of them. One
  // bad key drops the whole axis rather than leaving it half bound.
  bool keysOk = ReadKey(entry, "negative", a.name, a.negative) &&
                ReadKey(entry, "positive", a.name, a.positive) &&
                ReadKey(entry, "altNegative", a.name, a.altNegative) &&
                ReadKey(entry, "altPositive", a.name, a.altPositive);
  if (!keysOk) return std::nullopt;
  // value() falls back to the member's own default when the field is missing, but throws when the
  // field has an unsuitable type, such as a string for a number. FromJson catches that.
  a.gravity = entry.value("gravity", a.gravity);
  a.snap = entry.value("snap", a.snap);
  a.axis = entry.value("axis", a.axis);
  a.deadZone = entry.value("deadZone", a.deadZone);
  a.sensitivity = entry.value("sensitivity", a.sensitivity);
  a.invert = entry.value("invert", a.invert);
  return a;
}

}  // namespace

InputSettings InputSettings::Defaults() {
  InputSettings s;
  // Names may repeat: "Horizontal" and "Vertical" each have a key entry and a stick entry, so a
  // lookup that stops at the first match would miss the stick. Stick y is positive downwards,
  // hence the invert on axis 1.
  s.axes = {
      KeyAxis("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D),
      KeyAxis("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W),
      StickAxis("Horizontal", 0, false),
      StickAxis("Vertical", 1, true),
      StickAxis("Joypad Left-Right", 0, false),
      StickAxis("Joypad Up-Down", 1, true),
      ButtonAxis("Jump", KeyCode::Space, KeyCode::None),
      ButtonAxis("Submit", KeyCode::Return, KeyCode::JoystickButton0),
      ButtonAxis("Cancel", KeyCode::Escape, KeyCode::None),
  };
  return s;
}

std::optional<InputSettings> InputSettings::FromJson(const nlohmann::json& json) {
  if (!json.is_object() || !json.contains("axes") || !json["axes"].is_array()) {
    Log::Error("input settings: expected an object with an array \"axes\"");
    return std::nullopt;
  }
  InputSettings s;
  for (const auto& entry : json["axes"]) {
    // The try sits inside the loop so that one throwing entry doesn't lose those after it. If
    // every entry is dropped, or the array is empty, the result is still a valid table without
    // axes, and LoadOrDefaults returns it instead of the defaults.
    try {
      if (auto axis = ReadAxis(entry)) s.axes.push_back(std::move(*axis));
    } catch (const nlohmann::json::exception&) {
      Log::Error("input settings: an axis with a field of the wrong type is left out");
    }
  }
  return s;
}

std::optional<InputSettings> InputSettings::Parse(std::string_view text) {
  // The false turns exceptions off, so broken text gives a discarded value to test for.
  // Well-formed JSON of the wrong shape passes here and is refused by FromJson.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    Log::Error("input settings: not valid JSON");
    return std::nullopt;
  }
  return FromJson(json);
}

std::optional<InputSettings> InputSettings::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    Log::Error(fmt::format("input settings: cannot read {}", file.string()));
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}

InputSettings InputSettings::LoadOrDefaults(std::string_view resourceName) {
  std::optional<std::string> text = Resources::LoadText(resourceName);
  if (!text) {
    Log::Info(fmt::format("input settings {} not found; using the defaults", resourceName));
    return Defaults();
  }
  if (auto parsed = Parse(*text)) return *parsed;
  // Parse has already logged what was wrong; this line adds which resource it was.
  Log::Error(fmt::format("input settings {} unreadable; using the defaults", resourceName));
  return Defaults();
}

bool InputSettings::Has(std::string_view name) const {
  for (const AxisSetting& a : axes) {
    if (a.name == name) return true;
  }
  return false;
}

}  // namespace eng
