#pragma once

#include "engine/physics/Collider.h"

namespace eng {

// A capsule standing along its object's Y axis: `height` is the full length
// from cap to cap (never less than the diameter), `radius` that of the caps.
class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);

  ColliderShape ScaledShape(const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

}  // namespace eng
