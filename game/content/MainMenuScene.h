#pragma once

#include <glm/glm.hpp>

namespace game {

// "MainMenu": the arena at night behind the menu, a fighter walking the ring,
// and the main-menu, level-selection and one-versus-one panels with the
// settings, exit and privacy-policy dialogs and the loading picture.
class MainMenuScene {
 public:
  static constexpr const char* kName = "MainMenu";
  // Canvas units the main menu keeps clear of each side of the screen.
  static constexpr float kSideInset = 48.0f;
  // The bottom row's buttons.
  static constexpr glm::vec2 kSmallButton{204.0f, 112.0f};

  static void Register();
};

}  // namespace game
