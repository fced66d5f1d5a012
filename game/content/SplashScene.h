#pragma once

namespace game {

// "Splash": the title card the program opens on, with its sound; it hands
// over to the main menu.
class SplashScene {
 public:
  static constexpr const char* kName = "Splash";
  static void Register();
};

}  // namespace game
