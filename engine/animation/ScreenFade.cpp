/*
 * Fades a cover by running one colour tween at a time, whose steps go through SetColour, which
 * stores the colour and passes it to the cover.
 */
#include "engine/animation/ScreenFade.h"

#include "engine/animation/Tween.h"

namespace eng {

void ScreenFade::OnDestroy() {
  // The tween's setter captures this, so it must not run on after the component is destroyed.
  running_.Cancel();
}

void ScreenFade::SetCover(CoverSetter cover) {
  cover_ = std::move(cover);
  if (cover_) cover_(colour_);
}

void ScreenFade::SetColour(const glm::vec4& colour) {
  colour_ = colour;
  if (cover_) cover_(colour_);
}

TweenHandle ScreenFade::FadeTo(const glm::vec3& colour, float duration,
                               std::function<void()> onComplete) {
  // A clear cover has no colour worth keeping: start in the target's.
  glm::vec3 fromColour = colour_.a > 0.0f ? glm::vec3(colour_) : colour;
  return Fade(glm::vec4(fromColour, colour_.a), glm::vec4(colour, 1.0f), duration,
              std::move(onComplete));
}

TweenHandle ScreenFade::FadeFrom(const glm::vec3& colour, float duration,
                                 std::function<void()> onComplete) {
  return Fade(glm::vec4(colour, 1.0f), glm::vec4(colour, 0.0f), duration, std::move(onComplete));
}

TweenHandle ScreenFade::Fade(const glm::vec4& from, const glm::vec4& to, float duration,
                             std::function<void()> onComplete) {
  running_.Cancel();
  // The tween makes its first write on a later frame; without this line the old colour would show
  // until then.
  SetColour(from);
  running_ =
      Tween::Colour(gameObject(), from, to, duration, [this](const glm::vec4& c) { SetColour(c); });
  if (!running_.IsRunning()) {
    // No animation system (logged by Tween): jump to the end rather than stay covered.
    SetColour(to);
    if (onComplete) onComplete();
    return running_;
  }
  // Still in time, since a tween does not step on the frame it was made in.
  running_.OnComplete(std::move(onComplete));
  return running_;
}

}  // namespace eng
