/*
 * Fade turns the direction into a start and an end alpha and starts a coroutine, which waits out
 * the delay before it touches the image. Fading in switches the image off at the end; fading out
 * leaves it on and opaque.
 */
#include "game/presentation/UIFader.h"

#include "engine/core/Time.h"

namespace game {

void UIFader::Fade(FADE fadeDir, float fadeDuration, float StartDelay) {
  if (!img) return;
  switch (fadeDir) {
    case FADE::FadeIn:
      StartRoutine("FadeCoroutine", FadeCoroutine(1.0f, 0.0f, fadeDuration, StartDelay, true));
      break;
    case FADE::FadeOut:
      StartRoutine("FadeCoroutine", FadeCoroutine(0.0f, 1.0f, fadeDuration, StartDelay, false));
      break;
  }
}

eng::Routine UIFader::FadeCoroutine(float From, float To, float Duration, float StartDelay,
                                    bool DisableOnFinish) {
  co_await eng::Seconds(StartDelay);
  // The image can go during a wait, so it is tested again after each one.
  if (!img) co_return;
  img->SetEnabled(true);
  img->color.a = From;
  float t = 0.0f;
  while (t < 1.0f) {
    img->color.a = From + (To - From) * t;
    t += eng::Time::deltaTime / Duration;
    co_await eng::NextFrame();
    if (!img) co_return;
  }
  // The loop ends without writing the last step, so the exact end value is set here.
  img->color.a = To;
  if (DisableOnFinish) img->SetEnabled(false);
}

}  // namespace game
