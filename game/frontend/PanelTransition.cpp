/*
 * Grows and fades a panel in each time it is enabled. OnEnable starts the run, Update advances it
 * on unscaled time, so a slowed or stopped game clock does not hold it up, and OnDisable completes
 * it.
 */
#include "game/frontend/PanelTransition.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

float PanelTransition::progress() const {
  return duration > 0.0f ? std::clamp(elapsed_ / duration, 0.0f, 1.0f) : 1.0f;
}

void PanelTransition::OnEnable() {
  // Read once, before Apply first overwrites the image's alpha; a negative value means not read
  // yet.
  if (eng::Image* image = fade.get(); image && fadeAlpha_ < 0.0f) fadeAlpha_ = image->color.a;
  elapsed_ = 0.0f;
  running_ = duration > 0.0f;
  Apply(running_ ? 0.0f : 1.0f);
}

void PanelTransition::Update() {
  if (!running_) return;
  elapsed_ += eng::Time::unscaledDeltaTime;
  const float t = progress();
  const float u = 1.0f - t;
  // Fast at first, then settling: halfway, 1 - 0.5 cubed gives 0.875, so a startScale of 0.8 is
  // already at 0.975.
  Apply(1.0f - u * u * u);
  running_ = t < 1.0f;
}

void PanelTransition::OnDisable() {
  // Switched off mid-way, it is whole again for whoever looks at it next.
  running_ = false;
  Apply(1.0f);
}

void PanelTransition::Apply(float eased) {
  eng::SceneObject* target = grow ? grow.get() : gameObject();
  const float s = startScale + (1.0f - startScale) * eased;
  target->transform().SetLocalScale({s, s, 1.0f});
  if (eng::Image* image = fade.get(); image && fadeAlpha_ >= 0.0f) {
    image->color.a = fadeAlpha_ * eased;
  }
}

}  // namespace game
