/*
 * Steps the registered animators, animations and movers each frame, then the tweens, which it
 * owns. Components register themselves through Find or Require, while tweens are handed over with
 * AddTween. Completion calls can change the tween list in the middle of a pass, so cancelled and
 * finished tweens stay in it until the pass is over.
 */
#include "engine/animation/AnimationSystem.h"

#include <fmt/format.h>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PathMover.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
constexpr std::size_t kAnimatorsAhead = 2;
}  // namespace

// Defined here because the header only declares Tween, and destroying the owning pointers needs
// the full type.
AnimationSystem::AnimationSystem() = default;

AnimationSystem::~AnimationSystem() = default;

AnimationSystem* AnimationSystem::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<AnimationSystem>() : nullptr;
}

AnimationSystem* AnimationSystem::Require(const Component& who, std::string_view kind,
                                          bool& reported) {
  AnimationSystem* system = Find();
  // The flag belongs to the caller, so a component that is switched on again and again logs only
  // once.
  if (!system && !reported) {
    reported = true;
    Log::Error(fmt::format("{} on {} does nothing: the engine has no AnimationSystem", kind,
                           who.gameObject() ? who.gameObject()->name : "?"));
  }
  return system;
}

void AnimationSystem::Animate(float dt) {
  // Each animator reads a few scattered blocks: fetching those of the ones
  // coming up overlaps their loads with the work on this one.
  animators_.ForEach([dt](Animator* a) { a->Advance(dt); }, [](Animator* a) { a->Prefetch(); },
                     kAnimatorsAhead);
  animations_.ForEach([dt](Animation* a) { a->Advance(dt); });
  movers_.ForEach([dt](PathMover* m) { m->Advance(dt); });
  AdvanceTweens(dt);
}

void AnimationSystem::AdvanceTweens(float dt) {
  // Completion calls may start tweens (they run from the next frame) or cancel others.
  advancingTweens_ = true;
  // The count is fixed up front, so tweens added by completion calls wait for the next frame.
  // Access is by index because adding one may move the list, though not the tweens themselves.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween* tween = tweens_[i].get();
    // An earlier completion call in this same pass may have cancelled this one.
    if (tween->finished()) continue;
    if (tween->Step(dt, Time::unscaledDeltaTime)) tween->Complete();
  }
  advancingTweens_ = false;
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->finished(); });
}

// During a pass, clearing the list would destroy the tween whose completion call led here.
// Cancelling instead leaves the removal to the end of AdvanceTweens.
void AnimationSystem::SceneUnloading() {
  if (!advancingTweens_) {
    tweens_.clear();
    return;
  }
  for (auto& t : tweens_) t->Cancel();
}

// The system keeps ownership; the returned pointer is good only until the tween is removed from
// the list.
Tween* AnimationSystem::AddTween(std::unique_ptr<Tween> tween) {
  tweens_.push_back(std::move(tween));
  return tweens_.back().get();
}

void AnimationSystem::CancelTweens(const SceneObject* target) {
  for (auto& t : tweens_) {
    if (t->target() == target) t->Cancel();
  }
}

bool AnimationSystem::HasTweens(const SceneObject* target) const {
  for (const auto& t : tweens_) {
    // Cancelled tweens may still be in the list until the next pass removes them, so finished ones
    // are skipped here and in tweenCount.
    if (!t->finished() && t->target() == target) return true;
  }
  return false;
}

std::size_t AnimationSystem::tweenCount() const {
  std::size_t n = 0;
  for (const auto& t : tweens_) n += t->finished() ? 0 : 1;
  return n;
}

}  // namespace eng
