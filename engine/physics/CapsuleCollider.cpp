/*
 * Holds a capsule's radius and height, reports real changes to the base class, and produces the
 * scaled shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

void CapsuleCollider::SetRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (height_ == height) return;
  height_ = height;
  ShapeChanged();
}

ColliderShape CapsuleCollider::ScaledShape(const glm::vec3& scale) const {
  glm::vec3 s = glm::abs(scale);
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Capsule;
  shape.center = center() * scale;
  // A capsule's cross-section must stay round, so the larger sideways scale wins.
  shape.radius = std::abs(radius_) * std::max(s.x, s.z);
  // Height 2 and radius 0.5 give 1 - 0.5 = 0.5; a height below the diameter gives 0, a sphere.
  shape.halfSegment = std::max(0.0f, std::abs(height_) * s.y * 0.5f - shape.radius);
  return shape;
}

}  // namespace eng
