#pragma once

#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/QueryTriggers.h"
#include "engine/physics/bullet/Proxy.h"

namespace eng::physics_internal {

// What a query may find: layers read from the objects at the time of the query.
struct QueryFilter {
  int layerMask = ~0;
  QueryTriggers triggers = QueryTriggers::Collide;

  bool Accepts(const Proxy& proxy) const;
};

// Overlap tests of a shape placed in the world.
class ShapeQuery {
 public:
  static std::vector<Collider*> Overlap(btCollisionWorld& world, const btConvexShape& shape,
                                        const btTransform& pose, const QueryFilter& filter);
};

}  // namespace eng::physics_internal
