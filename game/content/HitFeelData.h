#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/presentation/ImpactFeel.h"

namespace game {

// How a landed blow feels, tuned in data/hit-feel.json: per weight of blow
// (light, heavy, knock-down) the frames of hit-stop, the flash's size, the
// sparks, the camera's kick and whether sweat flies; and the dust and the
// shudder of a fighter hitting the mat. A blow is heavy from `heavyDamage`
// points on. The player's reduce-shake and reduce-flash choices scale these
// through FeelStrength, not here.
struct HitFeelData {
  static constexpr const char* kFileName = "hit-feel.json";

  int heavyDamage = 8;
  float reach = 1.5f;
  float surface = 0.3f;
  ImpactFeel::Blow light{3, 1.0f, 6, 0.06f, false};
  ImpactFeel::Blow heavy{5, 1.45f, 10, 0.12f, true};
  ImpactFeel::Blow knockDown{8, 1.8f, 14, 0.2f, true};
  int dustBits = 12;
  float shudder = 0.08f;
  float shudderTime = 0.35f;

  static const HitFeelData& Shipped();
  // A missing or bad file logs one line and gives the defaults above.
  static HitFeelData Load(const std::filesystem::path& file);
  static std::string FromJson(const nlohmann::json& doc, HitFeelData& out);

  void Apply(ImpactFeel& feel) const;
};

}  // namespace game
