#pragma once

#include <glm/glm.hpp>

namespace eng {

class Collider;

// One point where two colliders touch, as seen by the one receiving it.
struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};   // out of the other collider, towards this one
  float separation = 0.0f;  // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

}  // namespace eng
