/*
 * Drives a value from a start to an end over a duration and hands each eased result to a setter.
 * The factory functions build a tween around a setter and either a getter or a fixed start, then
 * pass it to the AnimationSystem and return a handle. Step moves it on by frame time and returns
 * true once the end has been written, after which Complete runs the callback and message. Values
 * travel as a vec4: a float uses x, a position xyz.
 */
#include "engine/animation/Tween.h"

#include <fmt/format.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

// Float sums of frame times land a hair short of the duration.
constexpr float kEndSlack = 1e-5f;

Tween::Getter LocalPosition(Ref<SceneObject> target) {
  return [target]() {
    SceneObject* o = target.get();
    return o ? glm::vec4(o->transform().localPosition(), 0.0f) : glm::vec4(0.0f);
  };
}

// Writes the listed axes of the local position and leaves the others alone.
Tween::Setter LocalAxes(Ref<SceneObject> target, glm::bvec3 axes) {
  // MoveLocalX from (1, 2, 3) to 5 with linear ease mixes to (3, 1, 1.5) halfway, but just x = 3
  // is written, so tweens on different axes can run together.
  return [target, axes](const glm::vec4& v) {
    SceneObject* o = target.get();
    if (!o) return;
    glm::vec3 p = o->transform().localPosition();
    for (int i = 0; i < 3; ++i) {
      if (axes[i]) p[i] = v[i];
    }
    o->transform().SetLocalPosition(p);
  };
}

TweenHandle MoveAxes(SceneObject* target, const glm::vec3& to, glm::bvec3 axes, float duration,
                     Ease ease) {
  if (!target) {
    Log::Error("tween: no object to move");
    return {};
  }
  Ref<SceneObject> ref(target);
  auto tween = std::make_unique<Tween>(target, LocalPosition(ref), LocalAxes(ref, axes),
                                       glm::vec4(to, 0.0f), duration);
  tween->SetEase(ease);
  return Tween::Start(std::move(tween));
}

}  // namespace

// hasTarget_ tells a tween made without an object from one whose object has gone, since target_ is
// empty in both cases.
Tween::Tween(SceneObject* target, Getter from, Setter setter, const glm::vec4& to, float duration)
    : target_(target),
      hasTarget_(target != nullptr),
      from_(std::move(from)),
      setter_(std::move(setter)),
      end_(to),
      duration_(duration),
      madeOnFrame_(Time::frameCount) {}

TweenHandle Tween::Start(std::unique_ptr<Tween> tween) {
  AnimationSystem* system = AnimationSystem::Find();
  if (!system) {
    // Remembers the engine last reported, so the error is not repeated for each tween.
    static const Engine* reportedFor = nullptr;
    if (reportedFor != Engine::CurrentOrNull()) {
      reportedFor = Engine::CurrentOrNull();
      Log::Error("tween not started: the engine has no AnimationSystem");
    }
    return {};
  }
  return TweenHandle(system->AddTween(std::move(tween)));
}

TweenHandle Tween::MoveLocalX(SceneObject* target, float x, float duration, Ease ease) {
  return MoveAxes(target, glm::vec3(x, 0, 0), glm::bvec3(true, false, false), duration, ease);
}

TweenHandle Tween::MoveLocalY(SceneObject* target, float y, float duration, Ease ease) {
  return MoveAxes(target, glm::vec3(0, y, 0), glm::bvec3(false, true, false), duration, ease);
}

TweenHandle Tween::MoveLocalZ(SceneObject* target, float z, float duration, Ease ease) {
  return MoveAxes(target, glm::vec3(0, 0, z), glm::bvec3(false, false, true), duration, ease);
}

TweenHandle Tween::MoveLocal(SceneObject* target, const glm::vec3& position, float duration,
                             Ease ease) {
  return MoveAxes(target, position, glm::bvec3(true), duration, ease);
}

TweenHandle Tween::Move(SceneObject* target, const glm::vec3& worldPosition, float duration,
                        Ease ease) {
  if (!target) {
    Log::Error("tween: no object to move");
    return {};
  }
  Ref<SceneObject> ref(target);
  // Called when the tween first advances, not here, so a move made before then or during a delay
  // counts.
  Getter from = [ref]() {
    SceneObject* o = ref.get();
    return o ? glm::vec4(o->transform().position(), 0.0f) : glm::vec4(0.0f);
  };
  Setter setter = [ref](const glm::vec4& v) {
    if (SceneObject* o = ref.get()) o->transform().SetPosition(glm::vec3(v));
  };
  auto tween = std::make_unique<Tween>(target, std::move(from), std::move(setter),
                                       glm::vec4(worldPosition, 0.0f), duration);
  tween->SetEase(ease);
  return Start(std::move(tween));
}

TweenHandle Tween::Value(SceneObject* owner, float from, float to, float duration,
                         std::function<void(float)> setter, Ease ease) {
  auto tween = std::make_unique<Tween>(
      owner, nullptr, [setter = std::move(setter)](const glm::vec4& v) { setter(v.x); },
      glm::vec4(to, 0, 0, 0), duration);
  tween->SetStart(glm::vec4(from, 0, 0, 0));
  tween->SetEase(ease);
  return Start(std::move(tween));
}

TweenHandle Tween::Colour(SceneObject* owner, const glm::vec4& from, const glm::vec4& to,
                          float duration, std::function<void(const glm::vec4&)> setter, Ease ease) {
  auto tween = std::make_unique<Tween>(owner, nullptr, std::move(setter), to, duration);
  tween->SetStart(from);
  tween->SetEase(ease);
  return Start(std::move(tween));
}

void Tween::CancelAll(SceneObject* target) {
  if (AnimationSystem* system = AnimationSystem::Find()) system->CancelTweens(target);
}

bool Tween::IsTweening(const SceneObject* target) {
  AnimationSystem* system = AnimationSystem::Find();
  return system && system->HasTweens(target);
}

// Dropping the getter keeps Step from replacing this start on its first run.
void Tween::SetStart(const glm::vec4& from) {
  start_ = from;
  from_ = nullptr;
}

void Tween::OnComplete(SceneObject* receiver, std::string operation) {
  receiver_ = receiver;
  operation_ = std::move(operation);
}

bool Tween::Step(float dt, float unscaledDt) {
  if (finished_) return false;
  // Ends the tween before its getter or setter runs for an object that has gone; Complete then
  // does nothing.
  if (hasTarget_ && !target_) {
    finished_ = true;
    return false;
  }
  // Waits for a later frame, so time from before the tween was made is not counted.
  if (Time::frameCount == madeOnFrame_) return false;
  float d = unscaled_ ? unscaledDt : dt;
  if (delay_ > 0.0f) {
    delay_ -= d;
    if (delay_ > 0.0f) return false;
    // Time beyond the delay counts towards the tween: 0.01 left and a step of 0.03 give d = 0.02.
    d = -delay_;
    delay_ = 0.0f;
  }
  if (!started_) {
    started_ = true;
    if (from_) start_ = from_();
  }
  elapsed_ += d;
  // Sets u to exactly 1 however far a long frame overshoots. A duration of 0 is at its end at
  // once, so the division below is not reached.
  const bool atEnd = elapsed_ >= duration_ - kEndSlack;
  const float u = atEnd ? 1.0f : elapsed_ / duration_;
  if (setter_) setter_(glm::mix(start_, end_, Easing::Apply(ease_, u)));
  if (!atEnd) return false;
  reachedEnd_ = true;
  return true;
}

void Tween::Complete() {
  if (!reachedEnd_ || finished_) return;
  // Set before the call, so a callback that calls Complete again returns at once. Moving the
  // callback out lets it replace onComplete_ without destroying the function being run.
  finished_ = true;
  auto call = std::move(onComplete_);
  onComplete_ = nullptr;
  if (call) call();
  // Sent after the callback, and left out if the receiver has gone.
  if (SceneObject* receiver = receiver_.get()) receiver->SendMessage(operation_);
}

}  // namespace eng
