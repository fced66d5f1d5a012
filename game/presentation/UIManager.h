#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/UIFader.h"
#include "game/presentation/UI_Screen.h"

namespace game {

// The screen switcher of a scene's UI root: shows, closes and hides named
// screens, and fades the picture in whenever a screen is shown. It keeps no
// current screen; screens are plain objects switched on and off.
class UIManager : public eng::Component {
 public:
  eng::Ref<UIFader> UI_fader;
  std::vector<UI_Screen> UIMenus;

  UIManager();

  void Awake() override;

  void ShowMenu(std::string name);
  void ShowMenu(const std::string& name, bool disableAllScreens);
  void CloseMenu(std::string name);
  void DisableAllScreens();
};

}  // namespace game
