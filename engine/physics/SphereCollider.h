#pragma once

#include "engine/physics/Collider.h"

namespace eng {

// A ball of `radius` around `center`; a scaled object scales it by its largest axis.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  ColliderShape ScaledShape(const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
