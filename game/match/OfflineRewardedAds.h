#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/match/RewardedAds.h"

namespace game {

// Rewarded videos without a network: a "video" is ready after a short
// warm-up of real time, and showing it covers the screen with the sponsor
// card for a few real seconds, counting down, with the game stopped behind
// it. Then the reward goes to `rewardReceiver` as the named message
// `rewardOperation` (or to the offer that brought its own), the time scale
// comes back and the next video warms up.
class OfflineRewardedAds : public eng::Component, public RewardedAds {
 public:
  OfflineRewardedAds();

  float warmUpSeconds = 2.0f;
  int showSeconds = 5;
  float resumeTimeScale = 1.0f;
  eng::Ref<eng::SceneObject> sponsorCard;
  eng::Ref<eng::Text> countdownText;
  eng::Ref<eng::SceneObject> rewardReceiver;
  std::string rewardOperation = "GiveReward";

  void OnEnable() override;
  void OnDisable() override;

  bool IsRewardedVideoLoaded() const override;
  void ShowRewardedVideo() override;
  void ShowRewardedVideoFor(std::function<void()> reward) override;

  bool showing() const { return showing_; }

 private:
  eng::Routine PlaySponsorCard();
  void GrantReward();
  void StartWarmUp();

  std::function<void()> reward_;  // empty: the scene's own

  double warmUpStartedAt_ = 0.0;
  bool showing_ = false;
};

}  // namespace game
