#include "game/presentation/RewardCountUp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"

namespace game {

void RewardCountUp::Play(int rewardAmount, int totalBefore, int totalAfter) {
  amount_ = rewardAmount;
  before_ = totalBefore;
  after_ = totalAfter;
  elapsed_ = 0.0f;
  counting_ = true;
  Show(0.0f);
}

void RewardCountUp::WhenShown(std::function<void()> then) {
  if (!then) return;
  if (!counting_) {
    then();
    return;
  }
  waiting_.push_back(std::move(then));
  if (blocker) blocker->SetActive(true);
}

void RewardCountUp::Finish() {
  if (!counting_) return;
  counting_ = false;
  Show(1.0f);
  if (blocker) blocker->SetActive(false);
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& then : waiting) then();
}

bool RewardCountUp::Covered() const {
  return cover && cover->isActiveAndEnabled() && cover->color.a > 0.02f;
}

void RewardCountUp::Update() {
  if (!counting_) return;
  if (Covered()) return;  // the player cannot see it yet
  elapsed_ += eng::Time::unscaledDeltaTime;
  const float t = countSeconds > 0.0f ? (elapsed_ - delaySeconds) / countSeconds : 1.0f;
  if (t >= 1.0f) {
    Finish();
    return;
  }
  // Fast at first, settling onto the figure.
  const float share = std::clamp(t, 0.0f, 1.0f);
  Show(1.0f - (1.0f - share) * (1.0f - share));
}

void RewardCountUp::Show(float share) {
  // The total follows the reward's counted part, so the two always add up;
  // a total that did not rise by the reward (the top of the range) just lands.
  const long long counted = std::llround(static_cast<double>(amount_) * share);
  const long long rise = static_cast<long long>(after_) - before_;
  const long long shownRise = share >= 1.0f ? rise : std::min(counted, rise);
  if (reward) reward->text = std::to_string(share >= 1.0f ? amount_ : counted);
  if (total) total->text = std::to_string(before_ + shownRise);
}

}  // namespace game
