#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// The `dump-state` line: one JSON object so runs can be compared from outside.
// The engine fills time (game seconds), runTime (the run's clock, which script
// lines count and slow motion does not slow), frame, scene, timeScale, prefs
// and buttons; the game registers its own keys (GameConstants, screens,
// units) — a registered key replaces the engine's value of the same name.
// Keys keep a fixed order: time, runTime, frame, scene, timeScale, the game's
// other keys as registered, prefs, screens, buttons, units.
class StateDump {
 public:
  using Json = nlohmann::ordered_json;
  using Provider = std::function<Json()>;

  static void Register(std::string key, Provider provider);
  static void Unregister(std::string_view key);
  static void Clear();

  // `buttons`: the pressable UI objects now visible, when there is a UI.
  static Json Build(const Provider& buttons = nullptr);
  static std::string Line(const Provider& buttons = nullptr);

 private:
  static Json Value(std::string_view key, const Provider& fallback);
};

}  // namespace eng
