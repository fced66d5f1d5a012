/*
 * Answers Bullet's question whether two overlapping objects may become a pair, using the proxies
 * behind them. Bullet keeps the pairs it has made, so a change of layers counts only after
 * ProxyRegistry refreshes the object.
 */
#include "engine/physics/bullet/PairFilter.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/bullet/Proxy.h"

namespace eng::physics_internal {

namespace {
const Proxy* ProxyOfBroadphase(const btBroadphaseProxy* proxy) {
  return ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}
}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
  const Proxy* a = ProxyOfBroadphase(proxy0);
  const Proxy* b = ProxyOfBroadphase(proxy1);
  if (!a || !b) return false;
  if (a->kind == ProxyKind::Trigger || b->kind == ProxyKind::Trigger) return false;
  // A body without colliders is still in the world but has nothing to hit.
  if (a->parts.empty() || b->parts.empty()) return false;
  if (!a->isDynamic() && !b->isDynamic()) return false;
  if (a->rigidbody && a->rigidbody == b->rigidbody) return false;
  // Reads the recorded layer, which the registry updates before it refreshes the object's pairs.
  return LayerMask::LayersCollide(a->syncedLayer, b->syncedLayer);
}

}  // namespace eng::physics_internal
