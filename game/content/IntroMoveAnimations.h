#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"
#include "game/content/VersusData.h"

namespace game {

// The intro figures' state machine: a ready stance, and each signature move
// of the one-versus-one intro looping while its bool is set ("HandMove",
// "VictoryMove", "JumpRotation", "Moves", "MMA_KICK"), back to the stance
// when it is cleared. Every figure knows every move; its bool picks one.
class IntroMoveAnimations {
 public:
  static std::shared_ptr<eng::AnimatorController> Build(const VersusData& data);
};

}  // namespace game
