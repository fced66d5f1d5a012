/*
 * Builds a JSON object from engine values and from registered providers, and prints it on one
 * line. Build walks the leading engine keys, the other registered keys and the trailing engine
 * keys, and Value lets a provider stand in for an engine value without moving its key. Providers
 * run anew at each Build, so whatever they capture must live until they are unregistered.
 */
#include "engine/platform/StateDump.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

using Json = StateDump::Json;

// A vector rather than a map, since registration order is output order.
std::vector<std::pair<std::string, StateDump::Provider>>& Providers() {
  static std::vector<std::pair<std::string, StateDump::Provider>> providers;
  return providers;
}

constexpr std::array<std::string_view, 5> kLeading = {"time", "runTime", "frame", "scene",
                                                      "timeScale"};
constexpr std::array<std::string_view, 4> kTrailing = {"prefs", "screens", "buttons", "units"};

bool IsEngineKey(std::string_view key) {
  return std::find(kLeading.begin(), kLeading.end(), key) != kLeading.end() ||
         std::find(kTrailing.begin(), kTrailing.end(), key) != kTrailing.end();
}

double Rounded(double value, double perUnit) {
  // With perUnit 1e3, 1.23456 becomes 1235 / 1e3 = 1.235.
  return std::round(value * perUnit) / perUnit;
}

Json SceneName() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? Json(engine->activeScene().name()) : Json("");
}

Json EngineValue(std::string_view key) {
  if (key == "time") return Rounded(Time::time, 1e3);
  if (key == "runTime") return Rounded(Time::runTime(), 1e3);
  if (key == "frame") return Time::frameCount;
  if (key == "scene") return SceneName();
  if (key == "timeScale") return Rounded(Time::timeScale, 1e6);
  if (key == "prefs") return Json(Prefs::ToJson());
  // Screens, buttons and units are empty arrays when nothing supplies them.
  return Json::array();
}

}  // namespace

void StateDump::Register(std::string key, Provider provider) {
  // Keeps keys unique; registering a key again also moves it to the end.
  Unregister(key);
  Providers().emplace_back(std::move(key), std::move(provider));
}

void StateDump::Unregister(std::string_view key) {
  std::erase_if(Providers(), [&](const auto& entry) { return entry.first == key; });
}

void StateDump::Clear() {
  Providers().clear();
}

StateDump::Json StateDump::Value(std::string_view key, const Provider& fallback) {
  for (const auto& [name, provider] : Providers()) {
    if (name == key && provider) return provider();
  }
  if (fallback) return fallback();
  return EngineValue(key);
}

StateDump::Json StateDump::Build(const Provider& buttons) {
  Json state = Json::object();
  for (std::string_view key : kLeading) state[std::string(key)] = Value(key, nullptr);
  for (const auto& [name, provider] : Providers()) {
    // Engine keys wait for their own loops; written here, a registered "units" would land ahead of
    // prefs.
    if (!IsEngineKey(name) && provider) state[name] = provider();
  }
  for (std::string_view key : kTrailing) {
    state[std::string(key)] = Value(key, key == "buttons" ? buttons : nullptr);
  }
  return state;
}

std::string StateDump::Line(const Provider& buttons) {
  // Game data may hold bytes that are not UTF-8; a dump line must still come out.
  return Build(buttons).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace eng
