#pragma once

#include <functional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet/Proxy.h"

namespace eng::physics_internal {

// Shapes whose surfaces are at most this far apart count as touching.
constexpr float kTouchTolerance = 1e-4f;

// The parts of world objects that touch a convex probe: Bullet's broadphase
// picks the candidates, and GJK measures the gap between the shapes' cores
// (no penetration depth is needed to know that they overlap).
class ShapeOverlap {
 public:
  using Accept = std::function<bool(const Proxy&)>;

  // Each touching part once, in the order of its collider's creation.
  static std::vector<const Part*> Find(btCollisionWorld& world, const btConvexShape& probe,
                                       const btTransform& pose, const Proxy* self,
                                       const Accept& accept);
  static bool Touching(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                       const btTransform& poseB);
};

}  // namespace eng::physics_internal
