/*
 * Finds parts near a probe in two steps: the broadphase collects proxies whose boxes meet the
 * probe's, filtered by the caller's accept, and Touching then measures each of their parts. The
 * pointers returned lead into the proxies' own part lists, so they last only as long as those do.
 */
#include "engine/physics/bullet/ShapeOverlap.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/Collider.h"

namespace eng::physics_internal {

namespace {

class BoxCandidates : public btBroadphaseAabbCallback {
 public:
  BoxCandidates(const Proxy* self, const ShapeOverlap::Accept& accept)
      : self_(self), accept_(accept) {}
  bool process(const btBroadphaseProxy* proxy) override {
    const Proxy* p = ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    // A null self leaves no proxy out.
    if (p && p != self_ && !p->parts.empty() && accept_(*p)) found.push_back(p);
    return true;
  }
  std::vector<const Proxy*> found;

 private:
  const Proxy* self_;
  const ShapeOverlap::Accept& accept_;
};

}  // namespace

std::vector<const Part*> ShapeOverlap::Find(btCollisionWorld& world, const btConvexShape& probe,
                                            const btTransform& pose, const Proxy* self,
                                            const Accept& accept) {
  btVector3 min, max;
  probe.getAabb(pose, min, max);
  // Widens the box by the tolerance, or shapes separated by a gap that still counts as touching
  // could be missed here.
  btVector3 slack(kTouchTolerance, kTouchTolerance, kTouchTolerance);
  BoxCandidates candidates(self, accept);
  world.getBroadphase()->aabbTest(min - slack, max + slack, candidates);
  std::vector<const Part*> touching;
  for (const Proxy* proxy : candidates.found) {
    for (const Part& part : proxy->parts) {
      if (Touching(probe, pose, *part.convex, proxy->PartPose(part))) touching.push_back(&part);
    }
  }
  // The broadphase's order depends on its tree, so sorting keeps results repeatable.
  std::sort(touching.begin(), touching.end(), [](const Part* a, const Part* b) {
    return a->collider->creationIndex() < b->collider->creationIndex();
  });
  return touching;
}

bool ShapeOverlap::Touching(const btConvexShape& a, const btTransform& poseA,
                            const btConvexShape& b, const btTransform& poseB) {
  btGjkEpaSolver2::sResults result;
  btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
  // Distance works on the cores; false means they overlap (or GJK gave up, kept as touching).
  if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, result)) return true;
  // The margins are the skin around the cores. Two spheres of radius 0.5 with centres 1.00005
  // apart leave a gap of 0.00005, which counts as touching.
  return result.distance - a.getMargin() - b.getMargin() <= kTouchTolerance;
}

}  // namespace eng::physics_internal
