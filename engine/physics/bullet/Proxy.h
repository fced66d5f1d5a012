#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/ColliderShape.h"

namespace eng {
class Collider;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace eng

namespace eng::physics_internal {

enum class ProxyKind { Body, Static, Trigger };

// One collider of a proxy: its shape and where it sits in the proxy's frame.
struct Part {
  Collider* collider = nullptr;
  ColliderShape shape;
  btTransform local = btTransform::getIdentity();
  const btConvexShape* convex = nullptr;  // what queries test; owned by the proxy
};

// One Bullet object: a Rigidbody with the solid colliders of its object, or a
// single static or trigger collider.
struct Proxy {
  ProxyKind kind = ProxyKind::Static;
  SceneObject* object = nullptr;
  // Body: its own; otherwise the body the collider belongs to, if any.
  Rigidbody* rigidbody = nullptr;
  bool kinematic = false;
  bool freezeRotation = false;
  std::vector<Part> parts;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::unique_ptr<btCollisionObject> bt;
  // The proxy's frame in its object's (unscaled) frame.
  btTransform offset = btTransform::getIdentity();
  // The placement the world last wrote to or read from the object's transform.
  glm::vec3 syncedPosition{0.0f};
  glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 syncedScale{1.0f};
  int syncedLayer = 0;
  const Transform* syncedParent = nullptr;
  std::uint32_t syncedVersion = 0;  // the transform's world version at that time
  glm::vec3 velocityBeforeStep{0.0f};

  btRigidBody* body() const {
    return kind == ProxyKind::Body ? static_cast<btRigidBody*>(bt.get()) : nullptr;
  }
  bool isDynamic() const { return kind == ProxyKind::Body && !kinematic; }
  // Bullet names a compound's child by index and a lone shape by -1.
  const Part* PartAt(int index) const {
    if (parts.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(parts.size())) return &parts.front();
    return &parts[index];
  }
  btTransform PartPose(const Part& part) const { return bt->getWorldTransform() * part.local; }
};

inline Proxy* ProxyOf(const btCollisionObject* object) {
  return object ? static_cast<Proxy*>(object->getUserPointer()) : nullptr;
}

}  // namespace eng::physics_internal
