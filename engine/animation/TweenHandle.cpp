/*
 * Passes each call on to the tween if tween_.get() still yields one and otherwise drops it, so a
 * handle may be kept after its tween is gone. Setters return the handle itself, so calls chain
 * even on an empty handle.
 */
#include "engine/animation/TweenHandle.h"

#include "engine/animation/Tween.h"

namespace eng {

TweenHandle::TweenHandle(Tween* tween) : tween_(tween) {}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (Tween* t = tween_.get()) t->SetEase(ease);
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (Tween* t = tween_.get()) t->SetDelay(seconds);
  return *this;
}

TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
  if (Tween* t = tween_.get()) t->SetUnscaledTime(unscaled);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> call) {
  if (Tween* t = tween_.get()) t->OnComplete(std::move(call));
  return *this;
}

TweenHandle& TweenHandle::OnComplete(SceneObject* receiver, std::string operation) {
  if (Tween* t = tween_.get()) t->OnComplete(receiver, std::move(operation));
  return *this;
}

void TweenHandle::Cancel() {
  if (Tween* t = tween_.get()) t->Cancel();
}

bool TweenHandle::IsRunning() const {
  Tween* t = tween_.get();
  // Cancel only marks the tween finished, so a cancelled tween that still exists counts as not
  // running.
  return t && !t->finished();
}

}  // namespace eng
