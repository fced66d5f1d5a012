#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace game {

// Facing along the fight's X axis; the values double as signs along X
// (Right points to world -X, Left to +X). Facing uses only Right and Left.
enum class DIRECTION : std::int32_t {
  Right = -1,
  Left = 1,
  Up = 2,
  Down = -2,
};

// The facing a body shows by its rotation: a fighter turned to face Right
// looks along world +Z, one facing Left along -Z. A fighter that has had no
// stick input yet fights the way it was placed.
inline DIRECTION FacingOfForward(const glm::vec3& forward) {
  return forward.z < 0.0f ? DIRECTION::Left : DIRECTION::Right;
}

}  // namespace game
