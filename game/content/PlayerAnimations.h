#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"

namespace game {

// The player fighter's clips on the engine's Skeleton figure. Attack clips
// are as long as their record's duration and fire Check4Hit at the hit time
// the attack data gives, so animation and record stay in step.
class PlayerAnimations {
 public:
  enum class Move { Jab, Cross, Hook, FrontKick, SideKick, RoundKick, GroundPunch, GroundKick };

  static std::shared_ptr<eng::AnimationClip> Idle();
  static std::shared_ptr<eng::AnimationClip> Walk();
  static std::shared_ptr<eng::AnimationClip> JumpUp();
  static std::shared_ptr<eng::AnimationClip> Fall();
  static std::shared_ptr<eng::AnimationClip> Land();
  static std::shared_ptr<eng::AnimationClip> Attack(Move move, float hitTime, float duration);
  static std::shared_ptr<eng::AnimationClip> JumpKick(float hitTime);
  static std::shared_ptr<eng::AnimationClip> Defend();
  static std::shared_ptr<eng::AnimationClip> Hit1();
  static std::shared_ptr<eng::AnimationClip> Hit2();
  static std::shared_ptr<eng::AnimationClip> KnockDownUp();
  static std::shared_ptr<eng::AnimationClip> KnockDownDown();
  static std::shared_ptr<eng::AnimationClip> KnockDownEnd();
  static std::shared_ptr<eng::AnimationClip> StandUp(float length);
  static std::shared_ptr<eng::AnimationClip> Death();
  static std::shared_ptr<eng::AnimationClip> Pickup();
  static std::shared_ptr<eng::AnimationClip> Victory();
};

}  // namespace game
