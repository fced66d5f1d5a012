#pragma once

#include <cstdint>

namespace game {

// A fighting unit's state. The numbers are fixed: state lists in the scenes
// store them.
enum class UNITSTATE : std::int32_t {
  IDLE = 0,
  WALK = 1,
  JUMPING = 2,
  LAND = 3,
  JUMPKICK = 4,
  PUNCH = 5,
  KICK = 6,
  ATTACK = 7,
  DEFEND = 8,
  HIT = 9,
  DEATH = 10,
  THROW = 11,
  PICKUPITEM = 12,
  KNOCKDOWN = 13,
  KNOCKDOWNGROUNDED = 14,
  GROUNDPUNCH = 15,
  GROUNDKICK = 16,
  GROUNDHIT = 17,
  STANDUP = 18,
  USEWEAPON = 19,
};

}  // namespace game
