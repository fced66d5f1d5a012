/*
 * Switches screens by searching one list for their names, and exposes three of the methods under
 * string names. Awake hides the whole list, so a screen shows only once ShowMenu asks for it.
 * ShowMenu starts the fade even when the name matched nothing.
 */
#include "game/presentation/UIManager.h"

#include "engine/core/Log.h"

namespace game {

namespace {

// Together these have the picture clear about 1.3 seconds after a screen is shown.
constexpr float kShowFadeDuration = 1.0f;
constexpr float kShowFadeDelay = 0.3f;

void ReportMissing(const UI_Screen& screen) {
  eng::Log::Warning("Null ref found in UI with name: " + screen.UI_Name);
}

}  // namespace

UIManager::UIManager() {
  // The cast picks the overload with one argument; the bare name would be ambiguous.
  Expose("ShowMenu", static_cast<void (UIManager::*)(std::string)>(&UIManager::ShowMenu));
  Expose("CloseMenu", &UIManager::CloseMenu);
  Expose("DisableAllScreens", &UIManager::DisableAllScreens);
}

void UIManager::Awake() {
  DisableAllScreens();
}

void UIManager::ShowMenu(std::string name) {
  ShowMenu(name, true);
}

void UIManager::ShowMenu(const std::string& name, bool disableAllScreens) {
  if (disableAllScreens) DisableAllScreens();
  const UI_Screen* screen = nullptr;
  for (const UI_Screen& s : UIMenus) {
    if (s.UI_Name == name) screen = &s;  // the last of that name wins
  }
  if (!screen) {
    eng::Log::Warning("no menu found with name: " + name);
  } else if (!screen->UI_Gameobject) {
    ReportMissing(*screen);
  } else {
    screen->UI_Gameobject->SetActive(true);
  }
  if (UI_fader) {
    UI_fader->gameObject()->SetActive(true);
    UI_fader->Fade(UIFader::FADE::FadeIn, kShowFadeDuration, kShowFadeDelay);
  }
}

void UIManager::CloseMenu(std::string name) {
  // Closes each screen of that name, where ShowMenu opens only the last. Missing objects are
  // passed over without a log line, and there is no fade.
  for (const UI_Screen& s : UIMenus) {
    if (s.UI_Name == name && s.UI_Gameobject) s.UI_Gameobject->SetActive(false);
  }
}

void UIManager::DisableAllScreens() {
  for (const UI_Screen& s : UIMenus) {
    if (s.UI_Gameobject) {
      s.UI_Gameobject->SetActive(false);
    } else {
      ReportMissing(s);
    }
  }
}

}  // namespace game
