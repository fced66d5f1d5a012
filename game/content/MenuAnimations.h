#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"

namespace game {

// The poses of the fighters on show in the menus: the main-menu fighter's
// walk and its pose at the stops, the shop's idle, showcases and guard.
class MenuAnimations {
 public:
  // The shop's bool parameters: entry 0 the guard a showcase ends in, 1 and 2 the showcases.
  static constexpr const char* kShopGuard = "guard";
  static constexpr const char* kShopFlex = "flex";
  static constexpr const char* kShopTaunt = "taunt";

  // Walk, and while "isshoot" is set, a fist raised to the crowd.
  static std::shared_ptr<eng::AnimatorController> MenuWalker();
  // Idle; "flex" and "taunt" while set; "guard" from then on.
  static std::shared_ptr<eng::AnimatorController> Showcase();
};

}  // namespace game
