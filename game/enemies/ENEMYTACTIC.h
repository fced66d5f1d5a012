#pragma once

#include <cstdint>

namespace game {

// What an opponent does outside the attack band; the registry deals these.
enum class ENEMYTACTIC : std::int32_t {
  ENGAGE = 0,
  KEEPCLOSEDISTANCE = 1,
  KEEPMEDIUMDISTANCE = 2,
  KEEPFARDISTANCE = 3,
  STANDSTILL = 4,
};

const char* ToString(ENEMYTACTIC tactic);

}  // namespace game
