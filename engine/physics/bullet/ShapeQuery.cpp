/*
 * Turns a layer and trigger filter into the accept test of ShapeOverlap::Find and hands back the
 * colliders of the parts found, in the same order.
 */
#include "engine/physics/bullet/ShapeQuery.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/bullet/ShapeOverlap.h"

namespace eng::physics_internal {

bool QueryFilter::Accepts(const Proxy& proxy) const {
  // Refused whatever its layer.
  if (proxy.kind == ProxyKind::Trigger && triggers == QueryTriggers::Ignore) return false;
  return LayerMask(layerMask).Contains(proxy.object->layer);
}

std::vector<Collider*> ShapeQuery::Overlap(btCollisionWorld& world, const btConvexShape& shape,
                                           const btTransform& pose, const QueryFilter& filter) {
  auto accept = [&filter](const Proxy& p) { return filter.Accepts(p); };
  std::vector<Collider*> colliders;
  // The shape is no world object itself, so there is no self to leave out.
  for (const Part* part : ShapeOverlap::Find(world, shape, pose, nullptr, accept)) {
    colliders.push_back(part->collider);
  }
  return colliders;
}

}  // namespace eng::physics_internal
