#pragma once

#include <glm/glm.hpp>

namespace eng {

class Collider;
class Rigidbody;

// Where a ray first met a collider.
struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // of the surface hit, facing the ray's origin side
  float distance = 0.0f;   // from the ray's origin
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
};

}  // namespace eng
