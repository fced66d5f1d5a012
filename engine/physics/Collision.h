#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/ContactPoint.h"

namespace eng {

class Collider;
class Rigidbody;
class SceneObject;

// What OnCollisionEnter and OnCollisionStay receive about the other side. The
// pointers are valid during the callback.
struct Collision {
  Collider* collider = nullptr;       // the other collider
  SceneObject* gameObject = nullptr;  // its object
  Rigidbody* rigidbody = nullptr;     // the body it belongs to, if any
  // The other body's velocity minus this one's, as they went into the step.
  glm::vec3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;
};

}  // namespace eng
