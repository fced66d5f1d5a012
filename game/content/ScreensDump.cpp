/*
 * Lists the names of the screens whose objects are active, gathered from the UIManager objects
 * found each time a dump asks.
 */
#include "game/content/ScreensDump.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "game/presentation/UIManager.h"

namespace game {

eng::StateDump::Json ScreensDump::Screens() {
  eng::StateDump::Json names = eng::StateDump::Json::array();
  for (UIManager* manager : eng::FindObjectsOfType<UIManager>()) {
    for (const UI_Screen& screen : manager->UIMenus) {
      const bool showing = screen.UI_Gameobject && screen.UI_Gameobject->activeInHierarchy();
      // A name shared by several entries is listed once, at the place of its first showing entry.
      if (showing && std::find(names.begin(), names.end(), screen.UI_Name) == names.end()) {
        names.push_back(screen.UI_Name);
      }
    }
  }
  return names;
}

void ScreensDump::Register() {
  eng::StateDump::Register("screens", Screens);
}

}  // namespace game
