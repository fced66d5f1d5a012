#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// How many pixels the 3D view may be drawn at, from data/scene-pixels.json,
// per build: a phone's browser draws a screen of 2.5 million pixels, most of
// them for the 3D view, while the UI on top needs its full resolution to stay
// sharp. Above the budget the view is drawn at a lower render scale and
// stretched. 0 leaves the view at the window's own resolution.
// The stretch is a full-screen textured pass: it pays only where shading a
// pixel of the view costs more than that pass does.
struct ScenePixelBudget {
  static constexpr const char* kFileName = "scene-pixels.json";
  static constexpr double kMostPixels = 1e8;

  double web = 0.0;     // the browser build
  double window = 0.0;  // desktop and phone apps

  // This build's budget.
  double ForThisBuild() const;

  static ScenePixelBudget Load();
  // A missing or bad file logs one line and gives no limit.
  static ScenePixelBudget Load(const std::filesystem::path& file);
  static std::string FromJson(const nlohmann::json& doc, ScenePixelBudget& out);
};

}  // namespace game
