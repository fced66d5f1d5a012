#pragma once

#include "engine/core/Scene.h"
#include "game/match/Gameplayscript.h"

namespace game {

// Practice, wired into the scene's Gameplayscript: the group "PracticeMode"
// with the punching bag hanging in the ring, and a warm-up fill indicator on
// the HUD. Nothing ends the match; the pause dialog leaves it.
class PracticeCorner {
 public:
  static constexpr const char* kGroup = "PracticeMode";
  static constexpr const char* kFill = "WarmUpFill";

  // After the UI, so the indicator sits on the HUD.
  static void Build(eng::Scene& scene, Gameplayscript& control);
};

}  // namespace game
