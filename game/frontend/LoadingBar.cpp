/*
 * Times how long the loading picture has been up and shows it as a filling bar.
 */
#include "game/frontend/LoadingBar.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

float LoadingBar::progress() const {
  // One second of two gives 0.5; a wait of zero or less counts as finished, which also avoids
  // dividing by zero.
  return waitSeconds > 0.0f ? std::clamp(elapsed_ / waitSeconds, 0.0f, 1.0f) : 1.0f;
}

void LoadingBar::OnEnable() {
  elapsed_ = 0.0f;
  if (eng::Image* image = fill.get()) image->SetFillAmount(0.0f);
  if (eng::Text* line = tip.get()) {
    line->text = tips.empty() ? std::string() : tips[nextTip_++ % tips.size()];
  }
}

void LoadingBar::Update() {
  elapsed_ += eng::Time::deltaTime;
  if (eng::Image* image = fill.get()) image->SetFillAmount(progress());
}

}  // namespace game
