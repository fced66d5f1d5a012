#pragma once

#include "engine/animation/AnimatorStateInfo.h"

namespace eng {

class Animator;

// Code attached to a state of an animator controller. Every animator gets its
// own instances, made by the controller's factories when it binds.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  // The state has become the layer's current one; `info` describes it.
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/,
                            int /*layerIndex*/) {}
  // The layer has left the state; `info` describes it as it was when left.
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/,
                           int /*layerIndex*/) {}
};

}  // namespace eng
