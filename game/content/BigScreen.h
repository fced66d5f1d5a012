#pragma once

#include <string>

#include "engine/core/Scene.h"

namespace game {

// The big screen over the entrance, low enough behind the crowd that the
// fight's HUD and the one-versus-one pick's captions never lie over it. It
// glows with the game's name and, under it, the bill of the night: both
// names in one-versus-one, the practice session, or the fight night.
class BigScreen {
 public:
  static constexpr const char* kName = "BigScreen";
  static constexpr const char* kLogo = "TURNBUCKLE";

  static void Build(eng::Scene& scene, eng::Transform* parent);
  // The line under the logo, for the mode and picks in GameConstants.
  static std::string Bill();
};

}  // namespace game
