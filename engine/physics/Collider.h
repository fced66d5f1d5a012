#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace eng {

class PhysicsWorld;
class Rigidbody;
namespace physics_internal {
struct Proxy;
}

// A shape of its object for contacts and queries. Without a Rigidbody on its
// own object it is static: it stays where its transform puts it, also when
// that moves (with a parent's body, say), and never collides with the body it
// belongs to. Triggers report overlaps instead of colliding.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);

  // The world-space box around the shape as its transform places it now.
  Bounds bounds() const;
  // The enabled Rigidbody on this object or the nearest one above it.
  Rigidbody* attachedRigidbody() const;
  // Queries list colliders in this order (the order they were made in).
  std::uint64_t creationIndex() const { return creationIndex_; }

  virtual ColliderShape ScaledShape(const glm::vec3& scale) const = 0;

  void OnEnable() override;
  void OnDisable() override;

  // Physics world side.
  physics_internal::Proxy* proxy() const { return proxy_; }
  void Link(physics_internal::Proxy* proxy) { proxy_ = proxy; }

 protected:
  // A field that shapes the collider changed: the world rebuilds it.
  void ShapeChanged();

 private:
  PhysicsWorld* world_ = nullptr;
  physics_internal::Proxy* proxy_ = nullptr;
  std::uint64_t creationIndex_;
  glm::vec3 center_{0.0f};
  bool isTrigger_ = false;
  bool reportedNoWorld_ = false;
};

}  // namespace eng
