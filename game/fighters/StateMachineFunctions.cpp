/*
 * Sends "Ready" to the animator's object when an animation state is left, but only if that state's
 * flag is set.
 */
#include "game/fighters/StateMachineFunctions.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"

namespace game {

void StateMachineFunctions::OnStateExit(eng::Animator& animator,
                                        const eng::AnimatorStateInfo& /*stateInfo*/,
                                        int /*layerIndex*/) {
  if (NotifyAnimatorOnFinish) animator.gameObject()->SendMessage("Ready");
}

}  // namespace game
