#pragma once

#include <btBulletDynamicsCommon.h>

namespace eng::physics_internal {

// Which pairs of world objects Bullet may collide: solid shapes where at least
// one is a moving body, not parts of the same body, on layers that collide.
// Triggers are left out; the contact tracker tests them itself.
class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace eng::physics_internal
