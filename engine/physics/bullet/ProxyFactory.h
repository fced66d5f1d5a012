#pragma once

#include <memory>
#include <vector>

#include "engine/physics/bullet/Proxy.h"

namespace eng::physics_internal {

// Makes the Bullet objects of bodies and lone colliders (not yet in a world).
class ProxyFactory {
 public:
  static std::unique_ptr<Proxy> MakeBody(SceneObject& object, Rigidbody& rigidbody,
                                         const std::vector<Collider*>& solids);
  // A static or trigger collider; `attached` is the body it belongs to, if any.
  static std::unique_ptr<Proxy> MakeLone(ProxyKind kind, Collider& collider, Rigidbody* attached);

  // Puts the proxy where its object's transform is now and records that.
  // A teleport also resets what Bullet derives a kinematic body's speed from.
  static void PlaceAtTransform(Proxy& proxy, bool teleport);
  // Moves the transform to the body's placement and records that.
  static void WriteToTransform(Proxy& proxy);

 private:
  static std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape);
  static btCollisionShape* AddShapes(Proxy& proxy);
  // The shape queries test the part with: the simulated one, or a sharp box.
  static const btConvexShape* QueryShape(Proxy& proxy, const Part& part,
                                         btCollisionShape* simulated);
  static std::unique_ptr<btRigidBody> MakeRigidBody(Proxy& proxy, btCollisionShape* shape,
                                                    const Rigidbody& settings);
};

}  // namespace eng::physics_internal
