/*
 * Runs a timed sponsor card in place of a video and hands out the reward when it completes.
 * Enabling registers the service and starts a warm-up; a show request freezes the game and starts
 * the routine, which counts down, grants the reward, restores the time scale and warms up again.
 * The showing_ flag makes a second request fail and tells OnDisable whether there is a card to put
 * away.
 */
#include "game/match/OfflineRewardedAds.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

OfflineRewardedAds::OfflineRewardedAds() {
  Expose("ShowRewardedVideo", &OfflineRewardedAds::ShowRewardedVideo);
}

void OfflineRewardedAds::OnEnable() {
  SetCurrent(this);
  StartWarmUp();
  if (sponsorCard) sponsorCard->SetActive(false);
}

void OfflineRewardedAds::OnDisable() {
  Withdraw(this);
  // A card cut short grants nothing but must not leave the game frozen.
  if (showing_) {
    showing_ = false;
    reward_ = nullptr;
    if (sponsorCard) sponsorCard->SetActive(false);
    eng::Time::timeScale = resumeTimeScale;
  }
}

void OfflineRewardedAds::StartWarmUp() {
  warmUpStartedAt_ = eng::Time::realtimeSinceStartup;
}

bool OfflineRewardedAds::IsRewardedVideoLoaded() const {
  // With the default of 2, a warm-up started at real time 10 is ready from 12.
  return !showing_ && eng::Time::realtimeSinceStartup - warmUpStartedAt_ >= warmUpSeconds;
}

void OfflineRewardedAds::ShowRewardedVideo() {
  ShowRewardedVideoFor(nullptr);
}

void OfflineRewardedAds::ShowRewardedVideoFor(std::function<void()> reward) {
  // A refused request drops its reward too; it is not kept for later.
  if (!IsRewardedVideoLoaded()) {
    eng::Log::Warning("OfflineRewardedAds: no rewarded video is loaded yet");
    return;
  }
  showing_ = true;
  reward_ = std::move(reward);
  eng::Time::timeScale = 0.0f;
  if (sponsorCard) sponsorCard->SetActive(true);
  StartRoutine("PlaySponsorCard", PlaySponsorCard());
}

eng::Routine OfflineRewardedAds::PlaySponsorCard() {
  for (int left = showSeconds; left > 0; --left) {
    if (countdownText) countdownText->text = fmt::format("{}", left);
    // Waits in real seconds, because the time scale is 0 here and game time stands still.
    co_await eng::RealSeconds(1.0);
  }
  showing_ = false;
  if (sponsorCard) sponsorCard->SetActive(false);
  GrantReward();
  eng::Time::timeScale = resumeTimeScale;
  StartWarmUp();
}

void OfflineRewardedAds::GrantReward() {
  if (reward_) {
    // Moved out first, so that reward_ is already empty while the callback runs.
    std::function<void()> reward = std::move(reward_);
    reward_ = nullptr;
    reward();
  } else if (rewardReceiver) {
    rewardReceiver->SendMessage(rewardOperation);
  } else {
    eng::Log::Warning("OfflineRewardedAds: no receiver is set for the reward");
  }
}

}  // namespace game
