#pragma once

#include <filesystem>
#include <string>

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"

namespace game {

// The fill of a HUD health bar with its damage trail behind it (DamageTrail),
// tuned in data/hud.json: how long the trail holds, how fast it drains, its colour.
struct HealthGauge {
  static constexpr const char* kFileName = "hud.json";

  float holdSeconds = 0.45f;
  float drainPerSecond = 0.9f;
  glm::vec4 trailColour{1.0f, 0.93f, 0.78f, 0.9f};

  static HealthGauge Load();
  // A missing or bad file logs one line and gives the built-in values.
  static HealthGauge Load(const std::filesystem::path& file);
  static std::string FromJson(const nlohmann::json& doc, HealthGauge& out);

  // Fills `bar` (a framed box) with the trail and the health fill, inset by
  // `inset` pixels; the health's slider, at full.
  eng::Slider* Build(eng::Scene& scene, eng::SceneObject& bar, const glm::vec4& fillColour,
                     float inset = 4.0f) const;
};

}  // namespace game
