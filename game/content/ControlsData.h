#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace game {

// What the player's control settings start from and move within, tuned in
// data/controls.json: where each touch control sits by default, how far its
// size and opacity go, the floating stick's zone, the buzz of each kind of
// contact and how the controls fade while a keyboard or gamepad plays.
struct ControlsData {
  static constexpr const char* kFileName = "controls.json";

  struct Control {
    std::string widget;
    glm::vec2 anchor{0.0f};  // the corner it keeps to, 0..1 of the screen
    glm::vec2 centre{0.0f};  // from that corner, reference canvas units, y up
    float size = 140.0f;
  };
  struct Range {
    int min = 100;
    int max = 100;
    int step = 10;
  };
  struct Buzz {
    int milliseconds = 0;
    float strength = 0.0f;
  };

  std::vector<Control> layout;
  Range sizePercent{80, 160, 10};
  Range opacityPercent{20, 200, 20};
  int defaultOpacityPercent = 100;
  bool floatingStickDefault = false;
  float floatingZoneWidth = 0.5f;  // share of the screen's width, from the stick's side
  bool vibrationDefault = true;
  Buzz blowLanded{30, 0.4f};
  Buzz blowTaken{70, 0.7f};
  Buzz knockDown{150, 1.0f};
  bool reduceShakeDefault = false;
  float fadedAlpha = 0.0f;
  float fadeSeconds = 0.3f;

  // The shipped file, read once; a missing or bad one logs a line and gives
  // the built-in layout (the one the file ships).
  static const ControlsData& Shipped();
  static ControlsData Load(const std::filesystem::path& file);
  static ControlsData BuiltIn();
  static std::string FromJson(const nlohmann::json& doc, ControlsData& out);

  // Null when the layout has no such widget.
  const Control* Find(const std::string& widget) const;
};

}  // namespace game
