/*
 * Turns a sphere collider into its shape under an object's scale, mirrored axes included: scale
 * (1, -3, 2) makes radius 0.5 into 1.5 and moves centre (0, 1, 0) to (0, -3, 0).
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

void SphereCollider::SetRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  ShapeChanged();
}

ColliderShape SphereCollider::ScaledShape(const glm::vec3& scale) const {
  glm::vec3 s = glm::abs(scale);
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  shape.center = center() * scale;
  shape.radius = std::abs(radius_) * std::max({s.x, s.y, s.z});
  return shape;
}

}  // namespace eng
