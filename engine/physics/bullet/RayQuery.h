#pragma once

#include <optional>

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>

#include "engine/physics/bullet/Proxy.h"
#include "engine/physics/bullet/ShapeQuery.h"

namespace eng::physics_internal {

// Ray casts: Bullet's broadphase picks the candidates, and each shape is then
// intersected exactly (Bullet's own convex cast is off by about 1e-3 on round shapes).
// A ray that starts inside a shape does not hit that shape.
class RayQuery {
 public:
  struct Hit {
    const Proxy* proxy = nullptr;
    const Part* part = nullptr;
    float distance = 0.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
  };

  // direction must be unit length.
  static std::optional<Hit> Closest(btCollisionWorld& world, const glm::vec3& origin,
                                    const glm::vec3& direction, float maxDistance,
                                    const QueryFilter& filter);

  // Distance along a unit ray in the shape's own frame (its centre at the origin).
  static std::optional<float> Intersect(const ColliderShape& shape, const glm::vec3& origin,
                                        const glm::vec3& direction, glm::vec3& normal);

 private:
  static std::optional<float> IntersectBox(const glm::vec3& half, const glm::vec3& origin,
                                           const glm::vec3& direction, glm::vec3& normal);
  static std::optional<float> IntersectSphere(const glm::vec3& centre, float radius,
                                              const glm::vec3& origin, const glm::vec3& direction,
                                              glm::vec3& normal);
  static std::optional<float> IntersectCapsule(float halfSegment, float radius,
                                               const glm::vec3& origin, const glm::vec3& direction,
                                               glm::vec3& normal);
};

}  // namespace eng::physics_internal
