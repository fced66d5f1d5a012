/*
 * Holds a box's size, tells the base class when it really changes, and produces the scaled shape.
 */
#include "engine/physics/BoxCollider.h"

namespace eng {

void BoxCollider::SetSize(const glm::vec3& size) {
  if (size_ == size) return;
  size_ = size;
  ShapeChanged();
}

ColliderShape BoxCollider::ScaledShape(const glm::vec3& scale) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.center = center() * scale;
  // abs keeps mirrored objects valid: size 1 at scale -2 gives a half extent of 1.
  shape.halfExtents = glm::abs(size_ * scale) * 0.5f;
  return shape;
}

}  // namespace eng
