#pragma once

#include "engine/core/SceneTemplate.h"
#include "engine/ui/Sprite.h"

namespace game {

// A fighter template to spawn in place of the one chosen by carNo, and its
// HUD portrait. Nothing in the front end sets either; both live for the run.
class GlobalPlayerData {
 public:
  GlobalPlayerData() = delete;

  static inline const eng::SceneTemplate* Player1Prefab = nullptr;
  static inline eng::Sprite PlayerHUDPortrait;
};

}  // namespace game
