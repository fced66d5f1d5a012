#pragma once

#include <cstdint>

namespace game {

// Facing along the fight's X axis; the values double as signs along X
// (Right points to world -X, Left to +X). Facing uses only Right and Left.
enum class DIRECTION : std::int32_t {
  Right = -1,
  Left = 1,
  Up = 2,
  Down = -2,
};

}  // namespace game
