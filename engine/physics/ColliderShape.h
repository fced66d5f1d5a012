#pragma once

#include <glm/glm.hpp>

namespace eng {

// A collider's geometry in its object's frame with the object's scale applied:
// what the physics world builds its shapes from.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  glm::vec3 center{0.0f};
  glm::vec3 halfExtents{0.5f};  // box
  float radius = 0.5f;          // sphere and capsule
  float halfSegment = 0.0f;     // capsule: from its centre to either cap's centre, along Y
};

}  // namespace eng
