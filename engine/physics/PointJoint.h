#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

class PhysicsWorld;

// Pins its object's Rigidbody to a fixed point of the world, about which the
// body swings freely (a ball-and-socket joint). The point is where `anchor`,
// given in the object's frame, lies when the joint first holds the body; it
// stays there while the body's shape or settings are rebuilt.
class PointJoint : public Component {
 public:
  glm::vec3 anchor{0.0f};

  void OnEnable() override;
  void OnDisable() override;

  // Physics world side.
  bool hasWorldPivot() const { return hasWorldPivot_; }
  const glm::vec3& worldPivot() const { return worldPivot_; }
  void SetWorldPivot(const glm::vec3& pivot) {
    worldPivot_ = pivot;
    hasWorldPivot_ = true;
  }

 private:
  PhysicsWorld* world_ = nullptr;
  glm::vec3 worldPivot_{0.0f};
  bool hasWorldPivot_ = false;
};

}  // namespace eng
