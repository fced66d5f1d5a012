#pragma once

#include "engine/core/Scene.h"
#include "game/match/Gameplayscript.h"

namespace game {

// The one-versus-one intro dressed as a broadcast: a lower-third name card
// for each figure (name, nickname in quotes, three stats) and a "VS" card
// with both names for the moments between them, on the screen's canvas
// above the intro's black cover.
class IntroCardScreen {
 public:
  static constexpr const char* kVersusCard = "IntroVersusCard";

  // After the intro's figures and cover exist.
  static void Build(eng::Scene& scene, Gameplayscript& control, eng::SceneObject& canvas);
};

}  // namespace game
