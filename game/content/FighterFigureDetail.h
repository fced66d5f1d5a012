#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Mesh.h"

namespace game {

// How much of a fighter's figure is drawn by its size on screen, tuned in
// data/figure-detail.json: a crowd of distant figures is what a phone's or a
// software renderer's vertex work is spent on.
struct FighterFigureDetail {
  static constexpr const char* kFileName = "figure-detail.json";

  // One tessellation of a round part. `belowPixels`: the part's size on screen
  // (its bounds' diameter in drawn pixels) under which it replaces the level
  // before it; unused on the first.
  struct Level {
    int segments = 0;
    int rings = 0;
    float belowPixels = 0.0f;
  };

  // The skinned body: `segments` around a part, `rings` steps between two of
  // its cross-sections. Optional in the file.
  std::vector<Level> body;
  std::vector<Level> limb;  // capsules: arms, legs, neck
  std::vector<Level> ball;  // spheres: head, hands
  // Kneepads, mask band and belt are left out under this size; 0 keeps them.
  float trimHiddenBelowPixels = 0.0f;

  static FighterFigureDetail Load();
  // A missing or bad file logs one line and gives the built-in detail.
  static FighterFigureDetail Load(const std::filesystem::path& file);
  static std::string FromJson(const nlohmann::json& doc, FighterFigureDetail& out);
  static FighterFigureDetail BuiltIn();

  // The unit shapes with their stand-ins chained, finest first.
  std::shared_ptr<eng::Mesh> Limb() const;
  std::shared_ptr<eng::Mesh> Ball() const;
  std::shared_ptr<eng::Mesh> Trim() const;
};

}  // namespace game
