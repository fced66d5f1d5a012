#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/content/ArenaSceneParts.h"
#include "game/match/Gameplayscript.h"

namespace game {

class SoundManagerScript;

// The career match's own screens, wired into the scene's Gameplayscript: the
// objective dialog with one picture per level, the "FIGHT" banner, the pause
// button on the HUD, the pause dialog, the result screens through a
// Gameoverscript with a rank badge per level, the rate-us prompt, the revive
// offer with the RingReturn that brings the player back in, the
// rewarded-video offer, the sponsor card that plays both videos, and the
// loading cover. Every button calls its handler by name.
class MatchScreens {
 public:
  static constexpr const char* kObjectiveDialog = "ObjectiveDialog";
  static constexpr const char* kObjectiveOkButton = "ObjectiveOkButton";
  static constexpr const char* kFightBanner = "FightBanner";
  static constexpr const char* kPauseButton = "PauseButton";
  static constexpr const char* kPauseDialog = "PauseDialog";
  static constexpr const char* kResumeButton = "ResumeButton";
  static constexpr const char* kPauseRestartButton = "PauseRestartButton";
  static constexpr const char* kPauseMenuButton = "PauseMenuButton";
  static constexpr const char* kLoading = "LoadingCover";
  static constexpr const char* kRankPicture = "RankPicture";
  static constexpr const char* kRateUsDialog = "RateUsDialog";
  static constexpr const char* kRateUsButton = "RateUsButton";
  static constexpr const char* kRateLaterButton = "RateLaterButton";
  static constexpr const char* kReviveDialog = "ReviveDialog";
  static constexpr const char* kReviveYesButton = "ReviveYesButton";
  static constexpr const char* kReviveNoButton = "ReviveNoButton";
  static constexpr const char* kVideoDialog = "RewardedVideoDialog";
  static constexpr const char* kVideoYesButton = "VideoYesButton";
  static constexpr const char* kVideoNoButton = "VideoNoButton";

  // After the HUD and before FinishUi; `control` sits on "GamePlayScript".
  static void Build(eng::Scene& scene, const ArenaSceneParts::Ui& ui, Gameplayscript& control,
                    SoundManagerScript* sounds);
};

}  // namespace game
