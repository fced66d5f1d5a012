#pragma once

#include <functional>

namespace game {

// The advertising service the match controller asks for rewarded videos.
// The scene's service registers itself while it is enabled; with none, no
// video is ever loaded.
class RewardedAds {
 public:
  virtual ~RewardedAds() = default;

  virtual bool IsRewardedVideoLoaded() const = 0;
  // Shows a loaded video; the service grants the scene's reward when it has played.
  virtual void ShowRewardedVideo() = 0;
  // The same for an offer whose reward is its own: `reward` runs in place of
  // the scene's.
  virtual void ShowRewardedVideoFor(std::function<void()> reward) = 0;

  static RewardedAds* Current() { return current_; }
  static void SetCurrent(RewardedAds* service) { current_ = service; }
  // Forgets `service` if it is the current one.
  static void Withdraw(const RewardedAds* service) {
    if (current_ == service) current_ = nullptr;
  }

 private:
  static inline RewardedAds* current_ = nullptr;
};

}  // namespace game
