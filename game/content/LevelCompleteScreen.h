#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/match/Gameoverscript.h"
#include "game/presentation/UIManager.h"

namespace game {

// The result screens, wired into the scene's Gameoverscript whose handlers
// their buttons call: "LevelComplete" (reward, saved cash, rank title,
// NextButton, RestartButton, MenuButton), built hidden; and the level-failed
// result (reward, saved cash, RetryButton, FailedMenuButton) added to the
// arena's "GameOver" screen, which the player's death brings up anyway.
class LevelCompleteScreen {
 public:
  static constexpr const char* kName = "LevelComplete";
  static constexpr const char* kRewardText = "RewardText";
  static constexpr const char* kTotalText = "TotalCashText";
  static constexpr const char* kRankText = "RankText";
  static constexpr const char* kNextButton = "NextButton";
  static constexpr const char* kRestartButton = "RestartButton";
  static constexpr const char* kMenuButton = "MenuButton";
  static constexpr const char* kRetryButton = "RetryButton";
  static constexpr const char* kFailedMenuButton = "FailedMenuButton";
  static constexpr const char* kRestartHint = "RestartHint";  // the game-over screen's line
  static constexpr const char* kRetryHint = "TAP RETRY TO TRY AGAIN";

  // The reward shown for a career level counted from 1; outside the table, 0.
  static int RewardOf(int levelNo);
  static eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject& canvas, UIManager& screens,
                                 Gameoverscript& results);
  static void AddFailedResult(eng::Scene& scene, eng::SceneObject& screen, Gameoverscript& results);
};

}  // namespace game
