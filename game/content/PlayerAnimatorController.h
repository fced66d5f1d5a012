#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"
#include "game/content/PlayerAttackData.h"
#include "game/content/PropData.h"

namespace game {

// The fighter's animation state machine: every parameter movement and combat
// write, one state per clip, and the attack states named by their records'
// triggers, the thrown ball's among them. Attack, hit and block states carry the end-of-animation
// hook switched off (the combat times their end); the pickup's tells the unit "Ready".
class PlayerAnimatorController {
 public:
  static constexpr float kStandUpTime = 0.8f;  // PlayerCombat's KnockdownStandUpTime

  static std::shared_ptr<eng::AnimatorController> Build(const PlayerAttackData& attacks,
                                                        const PropData::WeaponStats& ball);
};

}  // namespace game
