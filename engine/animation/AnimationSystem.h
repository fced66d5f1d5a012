#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/ComponentList.h"
#include "engine/core/EngineSystem.h"

namespace eng {

class Animation;
class Animator;
class Component;
class PathMover;
class SceneObject;
class Tween;

// Advances everything that animates, once per frame after the routines:
// animators, legacy animations, path movers, then tweens.
class AnimationSystem : public EngineSystem {
 public:
  AnimationSystem();
  ~AnimationSystem() override;

  void Animate(float dt) override;
  void SceneUnloading() override;

  // The current engine's system, or null.
  static AnimationSystem* Find();
  // Like Find, but logs once per component (through `reported`) when the system is missing.
  static AnimationSystem* Require(const Component& who, std::string_view kind, bool& reported);

  void Add(Animator* animator) { animators_.Add(animator); }
  void Remove(Animator* animator) { animators_.Remove(animator); }
  void Add(Animation* animation) { animations_.Add(animation); }
  void Remove(Animation* animation) { animations_.Remove(animation); }
  void Add(PathMover* mover) { movers_.Add(mover); }
  void Remove(PathMover* mover) { movers_.Remove(mover); }

  Tween* AddTween(std::unique_ptr<Tween> tween);
  // Ends the target's tweens without their completion calls.
  void CancelTweens(const SceneObject* target);
  bool HasTweens(const SceneObject* target) const;
  std::size_t tweenCount() const;

 private:
  void AdvanceTweens(float dt);

  ComponentList<Animator> animators_;
  ComponentList<Animation> animations_;
  ComponentList<PathMover> movers_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  bool advancingTweens_ = false;
};

}  // namespace eng
