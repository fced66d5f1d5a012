#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// One named screen of the switcher, edited in the scene.
struct UI_Screen {
  std::string UI_Name;
  eng::Ref<eng::SceneObject> UI_Gameobject;
};

}  // namespace game
