#pragma once

#include "engine/core/SceneObject.h"

namespace game {

class OfflineRewardedAds;

// The offline rewarded video: a full-screen sponsor card with a countdown,
// hidden until a video is shown, and the service object "RewardedAds" that
// shows it. The scene names who receives the reward.
class SponsorCard {
 public:
  static constexpr const char* kServiceName = "RewardedAds";
  static constexpr const char* kCardName = "SponsorCard";
  static constexpr const char* kCountdownName = "SponsorCountdown";

  // Adds both under `canvas`, drawn above the screens built before it.
  static OfflineRewardedAds* Build(eng::SceneObject& canvas);
};

}  // namespace game
