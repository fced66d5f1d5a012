#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"

namespace game {

// The opponents' clips: poses of the fighter figure's skeleton. Attack clips
// carry Check4Hit at their hit frame and last as long as their record.
class OpponentAnimations {
 public:
  enum class Move { Punch, Hook, Kick };

  static std::shared_ptr<eng::AnimationClip> Idle();
  static std::shared_ptr<eng::AnimationClip> Walk();
  static std::shared_ptr<eng::AnimationClip> WalkBack();
  static std::shared_ptr<eng::AnimationClip> Attack(Move move, float hitTime, float duration);
  static std::shared_ptr<eng::AnimationClip> Hit1();
  static std::shared_ptr<eng::AnimationClip> Hit2();
  static std::shared_ptr<eng::AnimationClip> Defend();
  static std::shared_ptr<eng::AnimationClip> KnockDownUp();
  static std::shared_ptr<eng::AnimationClip> KnockDownDown();
  static std::shared_ptr<eng::AnimationClip> KnockDownEnd();
  static std::shared_ptr<eng::AnimationClip> StandUp(float length);
  static std::shared_ptr<eng::AnimationClip> GroundHit();
  static std::shared_ptr<eng::AnimationClip> Death();
};

}  // namespace game
