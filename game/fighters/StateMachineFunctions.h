#pragma once

#include "engine/animation/StateMachineBehaviour.h"

namespace game {

// On animation states whose end frees the unit (attacks, hits, blocks):
// leaving such a state tells the model's object "Ready".
class StateMachineFunctions : public eng::StateMachineBehaviour {
 public:
  explicit StateMachineFunctions(bool notifyAnimatorOnFinish = false)
      : NotifyAnimatorOnFinish(notifyAnimatorOnFinish) {}

  bool NotifyAnimatorOnFinish = false;

  void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo,
                   int layerIndex) override;
};

}  // namespace game
