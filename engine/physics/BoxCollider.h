#pragma once

#include "engine/physics/Collider.h"

namespace eng {

// A box of `size` (full edge lengths) around `center`, turned with its object.
class BoxCollider : public Collider {
 public:
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);

  ColliderShape ScaledShape(const glm::vec3& scale) const override;

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace eng
