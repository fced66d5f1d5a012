#include "engine/platform/TouchBindings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/core/Log.h"

namespace eng {

namespace {

using nlohmann::json;

std::vector<std::string> Names(const json& doc, const char* key) {
  if (!doc.contains(key)) return {};
  return doc.at(key).get<std::vector<std::string>>();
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
  j.widget = doc.at("widget").get<std::string>();
  if (doc.contains("keys")) j.keys = ReadDirections(doc.at("keys"));
  if (doc.contains("gamepad")) {
    const json& pad = doc.at("gamepad");
    j.gamepad = ReadDirections(pad);
    j.stick = pad.value("stick", j.stick);
  }
  j.deadZone = doc.value("deadZone", j.deadZone);
  j.reach = doc.value("reach", j.reach);
  return j;
}

}  // namespace

bool TouchBindings::FromJson(const json& doc, TouchBindings& out, std::string& problem) {
  try {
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
  }
}

TouchBindings TouchBindings::Load(const std::filesystem::path& file) {
  TouchBindings bindings;
  std::ifstream in(file);
  if (!in) {
    Log::Warning(fmt::format("touch emulation: no bindings file {}", file.string()));
    return bindings;
  }
  json doc = json::parse(in, nullptr, false);
  std::string problem = "not JSON";
  if (doc.is_discarded() || !FromJson(doc, bindings, problem)) {
    Log::Error(fmt::format("touch emulation: {} is unreadable ({}); keys press nothing",
                           file.string(), problem));
    return {};
  }
  return bindings;
}

bool TouchBindings::SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace eng
