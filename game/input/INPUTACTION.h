#pragma once

#include <cstdint>

namespace game {

// A discrete combat action raised by the controls.
enum class INPUTACTION : std::int32_t {
  NONE = 0,
  PUNCH = 1,
  KICK = 2,
  JUMP = 3,
  DEFEND = 4,
  WEAPONATTACK = 5,
};

}  // namespace game
