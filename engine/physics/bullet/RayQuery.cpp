/*
 * Casts a ray in two stages: Closest gathers the proxies whose boxes the ray may cross, then
 * carries the ray into the frame of each of their parts, where Intersect picks the formula for the
 * shape's kind. The change of frame only turns and moves the ray, so a local distance can be
 * compared directly with maxDistance and with the other parts' distances. The formulas count a
 * start on the surface as inside, and normal has a meaning only when a distance comes back.
 */
#include "engine/physics/bullet/RayQuery.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BulletMath.h"

namespace eng::physics_internal {

namespace {

// The box test compares this with a direction component, the capsule test with a squared length,
// where it stands for a sideways part of 1e-4.
constexpr float kParallel = 1e-8f;
constexpr float kBroadphaseSlack = 0.01f;

// The broadphase's candidates along the ray, as Bullet's own ray test sets it up.
class RayCandidates : public btBroadphaseRayCallback {
 public:
  RayCandidates(const btVector3& from, const btVector3& to) {
    btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // A zero component gets a huge positive inverse instead of a division by zero.
      m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    // As dir is unit length, this is the ray's length, past which the broadphase need not look.
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    if (const Proxy* p = ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject))) {
      found.push_back(p);
    }
    // Gathers on to the end, as the broadphase does not hand out boxes by distance.
    return true;
  }
  std::vector<const Proxy*> found;
};

// At exactly equal distances the collider created first wins, so the answer does not hang on the
// broadphase's order.
bool Closer(const RayQuery::Hit& a, const std::optional<RayQuery::Hit>& best) {
  if (!best) return true;
  if (a.distance != best->distance) return a.distance < best->distance;
  return a.part->collider->creationIndex() < best->part->collider->creationIndex();
}

}  // namespace

std::optional<RayQuery::Hit> RayQuery::Closest(btCollisionWorld& world, const glm::vec3& origin,
                                               const glm::vec3& direction, float maxDistance,
                                               const QueryFilter& filter) {
  btVector3 from = ToBt(origin);
  // The broadphase drops boxes that the ray's end only touches.
  btVector3 to = ToBt(origin + direction * (maxDistance + kBroadphaseSlack));
  RayCandidates candidates(from, to);
  world.getBroadphase()->rayTest(from, to, candidates);
  std::optional<Hit> best;
  for (const Proxy* proxy : candidates.found) {
    if (proxy->parts.empty() || !filter.Accepts(*proxy)) continue;
    for (const Part& part : proxy->parts) {
      btTransform pose = proxy->PartPose(part);
      glm::quat rotation = ToGlm(pose.getRotation());
      glm::quat inverse = glm::inverse(rotation);
      glm::vec3 localOrigin = inverse * (origin - ToGlm(pose.getOrigin()));
      glm::vec3 localDirection = inverse * direction;
      glm::vec3 localNormal;
      std::optional<float> t = Intersect(part.shape, localOrigin, localDirection, localNormal);
      // Drops what only the slack reached: with maxDistance 5 the broadphase ray is 5.01 long, and
      // a hit at 5.005 ends here.
      if (!t || *t > maxDistance) continue;
      // The hit points into the proxy and its parts, so it must not outlive them.
      Hit hit{proxy, &part, *t, origin + direction * *t, glm::normalize(rotation * localNormal)};
      if (Closer(hit, best)) best = hit;
    }
  }
  return best;
}

std::optional<float> RayQuery::Intersect(const ColliderShape& shape, const glm::vec3& origin,
                                         const glm::vec3& direction, glm::vec3& normal) {
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      return IntersectBox(shape.halfExtents, origin, direction, normal);
    case ColliderShape::Kind::Sphere:
      return IntersectSphere(glm::vec3(0.0f), shape.radius, origin, direction, normal);
    case ColliderShape::Kind::Capsule:
      return IntersectCapsule(shape.halfSegment, shape.radius, origin, direction, normal);
  }
  return std::nullopt;
}

// Cuts the ray with three slabs; it is inside the box between the last entry and the first exit.
// With half 1, origin (-3, 0, 0) and direction (1, 0, 0), x gives 2 and 4, y and z are skipped as
// parallel, and the hit is at 2 with normal (-1, 0, 0).
std::optional<float> RayQuery::IntersectBox(const glm::vec3& half, const glm::vec3& origin,
                                            const glm::vec3& direction, glm::vec3& normal) {
  if (glm::all(glm::lessThanEqual(glm::abs(origin), half))) return std::nullopt;
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(direction[i]) < kParallel) {
      if (std::abs(origin[i]) > half[i]) return std::nullopt;
      continue;
    }
    float t0 = (-half[i] - origin[i]) / direction[i];
    float t1 = (half[i] - origin[i]) / direction[i];
    if (t0 > t1) std::swap(t0, t1);
    // Strictly greater, so a ray through an edge or corner takes the normal of the first axis in
    // x, y, z order.
    if (t0 > enter) {
      enter = t0;
      enterAxis = i;
    }
    leave = std::min(leave, t1);
  }
  // A negative entry means the box lies behind the origin, since starts inside were turned away
  // above.
  if (enterAxis < 0 || enter > leave || enter < 0.0f) return std::nullopt;
  normal = glm::vec3(0.0f);
  normal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
  return enter;
}

std::optional<float> RayQuery::IntersectSphere(const glm::vec3& centre, float radius,
                                               const glm::vec3& origin, const glm::vec3& direction,
                                               glm::vec3& normal) {
  glm::vec3 m = origin - centre;
  float c = glm::dot(m, m) - radius * radius;
  if (c <= 0.0f) return std::nullopt;
  float b = glm::dot(m, direction);
  float disc = b * b - c;
  // From outside, b > 0 means the ray leads away from the centre.
  if (b > 0.0f || disc < 0.0f) return std::nullopt;
  // The nearer root; the squared term is 1 because direction is unit. For radius 1 and a centre 3
  // straight ahead, b = -3, c = 8, disc = 1 and t = 2.
  float t = -b - std::sqrt(disc);
  normal = (m + direction * t) / radius;
  // Rounding can push a start just off the surface slightly below zero.
  return std::max(t, 0.0f);
}

std::optional<float> RayQuery::IntersectCapsule(float halfSegment, float radius,
                                                const glm::vec3& origin, const glm::vec3& direction,
                                                glm::vec3& normal) {
  float nearestOnAxis = std::clamp(origin.y, -halfSegment, halfSegment);
  glm::vec3 fromAxis = origin - glm::vec3(0.0f, nearestOnAxis, 0.0f);
  if (glm::dot(fromAxis, fromAxis) <= radius * radius) return std::nullopt;
  // The capsule is the union of its side and two balls; the first hit is the nearest of theirs.
  std::optional<float> best;
  float a = direction.x * direction.x + direction.z * direction.z;
  // A ray along the axis cannot enter through the side, and dividing by a would blow up; the balls
  // alone decide.
  if (a > kParallel) {
    float b = origin.x * direction.x + origin.z * direction.z;
    float c = origin.x * origin.x + origin.z * origin.z - radius * radius;
    float disc = b * b - a * c;
    if (disc >= 0.0f) {
      float t = (-b - std::sqrt(disc)) / a;
      float y = origin.y + direction.y * t;
      // Beyond the straight section the endless cylinder is not part of the capsule; the balls
      // cover those ends.
      if (t >= 0.0f && std::abs(y) <= halfSegment) {
        best = t;
        normal = glm::vec3(origin.x + direction.x * t, 0.0f, origin.z + direction.z * t) / radius;
      }
    }
  }
  for (float capY : {-halfSegment, halfSegment}) {
    glm::vec3 capNormal;
    std::optional<float> t =
        IntersectSphere(glm::vec3(0.0f, capY, 0.0f), radius, origin, direction, capNormal);
    if (t && (!best || *t < *best)) {
      best = t;
      normal = capNormal;
    }
  }
  return best;
}

}  // namespace eng::physics_internal
