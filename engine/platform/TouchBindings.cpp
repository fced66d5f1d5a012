/*
 * Reads the bindings file into a TouchBindings value, refusing it as a whole when any part has the
 * wrong type or range. Load checks the file and parses it, FromJson builds the value through the
 * helpers, and these report trouble by throwing. FromJson turns both kinds of exception into text,
 * so a bad file costs a log line and leaves empty bindings.
 */
#include "engine/platform/TouchBindings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "engine/core/Log.h"

namespace eng {

namespace {

using nlohmann::json;

std::vector<std::string> Names(const json& doc, const char* key) {
  // A missing key means an empty list; a present one that is not a list of strings throws.
  if (!doc.contains(key)) return {};
  return doc.at(key).get<std::vector<std::string>>();
}

// A dead zone of the whole stick never lets it move; a reach of nothing never
// drags the knob, one of many widths drags it off the screen.
constexpr float kMostDeadZone = 0.9f;
constexpr float kLeastReach = 0.1f;
constexpr float kMostReach = 4.0f;
// The shipped file is a few hundred bytes.
constexpr std::uintmax_t kMostFileSize = 1 << 20;

// A joystick number within least to most; anything else throws, naming the
// key and the range, and the file is refused.
float Ranged(const json& doc, const char* key, float builtIn, float least, float most) {
  if (!doc.contains(key)) return builtIn;
  const json& value = doc.at(key);
  // Compared as double before narrowing, so 1e300 is refused rather than converted. The negated
  // test also refuses NaN, for which both comparisons are false.
  if (!value.is_number() || !(value.get<double>() >= least && value.get<double>() <= most)) {
    throw std::out_of_range(
        fmt::format("joystick.{}: expected a number from {} to {}", key, least, most));
  }
  return value.get<float>();
}

TouchBindings::Directions ReadDirections(const json& doc) {
  TouchBindings::Directions d;
  d.up = Names(doc, "up");
  d.down = Names(doc, "down");
  d.left = Names(doc, "left");
  d.right = Names(doc, "right");
  return d;
}

TouchBindings::Joystick ReadJoystick(const json& doc) {
  TouchBindings::Joystick j;
  // The one required key: a joystick entry without it fails the whole document.
  j.widget = doc.at("widget").get<std::string>();
  if (doc.contains("keys")) j.keys = ReadDirections(doc.at("keys"));
  if (doc.contains("gamepad")) {
    const json& pad = doc.at("gamepad");
    j.gamepad = ReadDirections(pad);
    // The default stick stays when the entry is absent; an explicit "" turns the stick off.
    j.stick = pad.value("stick", j.stick);
  }
  j.deadZone = Ranged(doc, "deadZone", j.deadZone, 0.0f, kMostDeadZone);
  j.reach = Ranged(doc, "reach", j.reach, kLeastReach, kMostReach);
  return j;
}

}  // namespace

bool TouchBindings::FromJson(const json& doc, TouchBindings& out, std::string& problem) {
  try {
    // Filled aside and moved out only at the end, so a failure halfway leaves the caller's value
    // untouched.
    TouchBindings b;
    for (const json& entry : doc.value("buttons", json::array())) {
      b.buttons.push_back(
          {entry.at("widget").get<std::string>(), Names(entry, "keys"), Names(entry, "gamepad")});
    }
    if (doc.contains("joystick")) b.joystick = ReadJoystick(doc.at("joystick"));
    out = std::move(b);
    return true;
  } catch (const json::exception& e) {
    problem = e.what();
    return false;
  } catch (const std::out_of_range& e) {
    problem = e.what();
    return false;
  }
}

TouchBindings TouchBindings::Load(const std::filesystem::path& file) {
  TouchBindings bindings;
  std::error_code ec;
  // A missing file passes on to the milder warning below. When the size cannot be read, file_size
  // returns the largest value, which also counts as too big.
  if (std::filesystem::exists(file, ec) && (!std::filesystem::is_regular_file(file, ec) ||
                                            std::filesystem::file_size(file, ec) > kMostFileSize)) {
    Log::Error(fmt::format(
        "touch emulation: {} is not a regular file of at most {} bytes; keys press nothing",
        file.string(), kMostFileSize));
    return bindings;
  }
  std::ifstream in(file);
  if (!in) {
    Log::Warning(fmt::format("touch emulation: no bindings file {}", file.string()));
    return bindings;
  }
  json doc = json::parse(in, nullptr, false);
  // Stands when parsing fails, because FromJson is then not called to replace it.
  std::string problem = "not JSON";
  if (doc.is_discarded() || !FromJson(doc, bindings, problem)) {
    Log::Error(fmt::format("touch emulation: {} is unreadable ({}); keys press nothing",
                           file.string(), problem));
    return {};
  }
  return bindings;
}

bool TouchBindings::SameName(std::string_view a, std::string_view b) {
  // Given both ends, equal also compares lengths. The casts matter because tolower is undefined
  // for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace eng
