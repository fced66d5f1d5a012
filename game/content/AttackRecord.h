#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/fighters/DamageObject.h"

namespace game {

// One attack of a designer's file (the player's moves, the opponents' list,
// a prop's blow): its record, with the hit frame of the move's clip beside it
// so the animation and the record never drift apart.
struct AttackRecord {
  std::shared_ptr<DamageObject> record;
  float hitTime = 0.0f;  // seconds into the clip at which Check4Hit fires

  // Empty when the entry is good, else what is wrong with it. Only the
  // player's chains take a "comboResetTime"; elsewhere it is an unknown field.
  static std::string FromJson(const nlohmann::json& entry, AttackRecord& out, bool withComboReset);
};

}  // namespace game
