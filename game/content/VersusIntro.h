#pragma once

#include "engine/core/Scene.h"
#include "game/content/VersusData.h"
#include "game/match/Gameplayscript.h"

namespace game {

// The one-versus-one intro's stage, wired into the scene's Gameplayscript:
// the group "CutScene" with its own camera on the ramp, one hidden figure per
// ring opponent and per fighter (each in its roster look, knowing every
// intro move), and the black cover "IntroCover" laid over the whole screen.
// The touch controls and the HUD are put away while the intro camera is on,
// and the SKIP button "IntroSkipButton" is there only then.
class VersusIntro {
 public:
  static constexpr const char* kGroup = "CutScene";
  static constexpr const char* kCamera = "CutsceneCamera";
  static constexpr const char* kCover = "IntroCover";
  static constexpr const char* kSkipButton = "IntroSkipButton";
  static constexpr float kCameraDepth = 1.0f;  // over the fight's camera while it is on

  // After the UI is finished, so the cover lies over every screen.
  static void Build(eng::Scene& scene, Gameplayscript& control, const VersusData& data);
};

}  // namespace game
