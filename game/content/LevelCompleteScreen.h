#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/presentation/UIManager.h"

namespace game {

// The screen "LevelComplete": a title, the level's reward and the buttons
// NextButton, RestartButton and MenuButton. Until the result screens take
// over, the buttons only log what they would do.
class LevelCompleteScreen {
 public:
  static constexpr const char* kName = "LevelComplete";
  static constexpr const char* kRewardText = "RewardText";
  static constexpr const char* kNextButton = "NextButton";
  static constexpr const char* kRestartButton = "RestartButton";
  static constexpr const char* kMenuButton = "MenuButton";

  // The reward shown for a career level counted from 1; outside the table, 0.
  static int RewardOf(int levelNo);
  static eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject& canvas, UIManager& screens);
};

}  // namespace game
