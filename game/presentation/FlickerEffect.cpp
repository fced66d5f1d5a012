/*
 * Runs a single coroutine from Start: it waits, toggles the graphics at a rate eased over
 * Duration, then leaves them shown or destroys the object.
 */
#include "game/presentation/FlickerEffect.h"

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "game/fighters/MathUtilities.h"

namespace game {

void FlickerEffect::Start() {
  StartRoutine("FlickerCoroutine", FlickerCoroutine());
}

eng::Routine FlickerEffect::FlickerCoroutine() {
  co_await eng::Seconds(pauzeBeforeStart);
  float elapsed = 0.0f;
  float sinceToggle = 0.0f;
  bool visible = true;
  while (elapsed < Duration) {
    float speed = MathUtilities::Coserp(flickerSpeedStart, flickerSpeedEnd, elapsed / Duration);
    // Toggles are 1 / speed seconds apart, so 0.1 s at a speed of 10; a speed of zero or less
    // skips the division and leaves the graphics as they are.
    if (speed > 0.0f && sinceToggle >= 1.0f / speed) {
      visible = !visible;
      ShowGFX(visible);
      sinceToggle = 0.0f;
    }
    co_await eng::NextFrame();
    elapsed += eng::Time::deltaTime;
    sinceToggle += eng::Time::deltaTime;
  }
  // The loop can end on a hidden phase, so the graphics are switched back on.
  ShowGFX(true);
  if (DestroyOnFinish) eng::Destroy(gameObject());
}

void FlickerEffect::ShowGFX(bool show) {
  for (auto& gfx : GFX) {
    if (gfx) gfx->SetActive(show);
  }
}

}  // namespace game
