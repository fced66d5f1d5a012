#pragma once

namespace game {

// "MainMenu": the arena at night behind the menu, a fighter walking the ring,
// and the main-menu, level-selection and one-versus-one panels with the
// settings, exit and privacy-policy dialogs and the loading picture.
class MainMenuScene {
 public:
  static constexpr const char* kName = "MainMenu";
  static constexpr int kLevels = 10;
  static constexpr int kLevelsPerPage = 3;

  static void Register();
};

}  // namespace game
