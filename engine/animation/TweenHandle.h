#pragma once

#include <functional>
#include <string>

#include "engine/animation/Easing.h"
#include "engine/core/Ref.h"

namespace eng {

class SceneObject;
class Tween;

// Refers to a running tween and configures it; does nothing once the tween
// has ended (or when none could be made).
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(Tween* tween);

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetUnscaledTime(bool unscaled);
  TweenHandle& OnComplete(std::function<void()> call);
  TweenHandle& OnComplete(SceneObject* receiver, std::string operation);
  void Cancel();
  bool IsRunning() const;

 private:
  Ref<Tween> tween_;
};

}  // namespace eng
