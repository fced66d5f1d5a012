/*
 * Toggles the caption by the sign of a sine over game time until the duration has passed.
 */
#include "game/presentation/ButtonFlicker.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {

// Disabling in mid-blink could otherwise leave the caption hidden.
void ButtonFlicker::OnDisable() {
  ShowText(true);
}

void ButtonFlicker::StartButtonFlicker() {
  StartRoutine("ButtonFlickerCoroutine", ButtonFlickerCoroutine());
}

eng::Routine ButtonFlicker::ButtonFlickerCoroutine() {
  float t = 0.0f;
  while (t < flickerDuration) {
    // At speed 40 the sign flips about every 0.08 seconds.
    ShowText(std::sin(static_cast<float>(eng::Time::time) * flickerSpeed) > 0.0f);
    t += eng::Time::deltaTime;
    co_await eng::NextFrame();
  }
  ShowText(true);
}

void ButtonFlicker::ShowText(bool show) {
  if (buttonText) buttonText->SetEnabled(show);
}

}  // namespace game
