/*
 * Compares the health bar with its last value each frame to time the hold, then lets the trail
 * drain until it meets the health.
 */
#include "game/presentation/DamageTrail.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

void DamageTrail::Start() {
  if (!health || !trail) return;
  lastHealth_ = health->normalizedValue();
  trail->SetNormalizedValue(lastHealth_);
}

void DamageTrail::LateUpdate() {
  if (!health || !trail) return;
  const float now = health->normalizedValue();
  if (now < lastHealth_) held_ = 0.0f;  // a new loss: hold again from here
  lastHealth_ = now;
  if (trail->normalizedValue() <= now) {
    trail->SetNormalizedValue(now);
    return;
  }
  held_ += eng::Time::unscaledDeltaTime;
  if (held_ < holdSeconds) return;
  // With health down from 0.8 to 0.5, the 0.3 gap drains in about 0.33 s once the hold is over.
  const float drained = trail->normalizedValue() - drainPerSecond * eng::Time::unscaledDeltaTime;
  trail->SetNormalizedValue(std::max(now, drained));
}

}  // namespace game
