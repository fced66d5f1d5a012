#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"
#include "game/content/OpponentData.h"

namespace game {

// The opponents' animation state machine: the triggers, bools and float the
// enemy body writes, one state per clip, and one attack state per record,
// named by its trigger. The block tells the unit "Ready" when it has played.
class OpponentAnimatorController {
 public:
  static std::shared_ptr<eng::AnimatorController> Build(const OpponentData& data);
};

}  // namespace game
