#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/fighters/UNITSTATE.h"

namespace game {

// The one place the player's state lives; movement and combat both read and
// write it, by SetState or by assigning currentState.
class UnitState : public eng::Component {
 public:
  UNITSTATE currentState = UNITSTATE::IDLE;

  UnitState();
  ~UnitState() override;

  void SetState(UNITSTATE state);

  // Every one that exists (enabled or not), in no set order.
  static const std::vector<UnitState*>& instances() { return instances_; }

 private:
  static inline std::vector<UnitState*> instances_;
};

}  // namespace game
