#pragma once

#include <limits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;

// World queries of the running engine's physics. Shapes count as touching
// from the moment their surfaces meet; colliders come in the order they were
// made. Layers are those of the objects at the time of the query. Without a
// PhysicsWorld every query finds nothing.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static glm::vec3 gravity();

  static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                           int layerMask = LayerMask::kEverything,
                                           QueryTriggers triggers = QueryTriggers::Collide);
  static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                              int layerMask = LayerMask::kEverything,
                                              QueryTriggers triggers = QueryTriggers::Collide);
  // A capsule whose caps are centred on the two points.
  static std::vector<Collider*> OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1,
                                               float radius, int layerMask = LayerMask::kEverything,
                                               QueryTriggers triggers = QueryTriggers::Collide);

  static bool CheckBox(const glm::vec3& center, const glm::vec3& halfExtents,
                       const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                       int layerMask = LayerMask::kEverything,
                       QueryTriggers triggers = QueryTriggers::Collide);
  static bool CheckSphere(const glm::vec3& center, float radius,
                          int layerMask = LayerMask::kEverything,
                          QueryTriggers triggers = QueryTriggers::Collide);
  static bool CheckCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                           int layerMask = LayerMask::kEverything,
                           QueryTriggers triggers = QueryTriggers::Collide);

  // The first collider along the ray within maxDistance; a ray starting
  // inside a collider does not hit it.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                      float maxDistance = kInfinity, int layerMask = LayerMask::kEverything,
                      QueryTriggers triggers = QueryTriggers::Collide);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      int layerMask, RaycastHit& hit,
                      QueryTriggers triggers = QueryTriggers::Collide);

  // Moves bodies to transforms that game code moved (queries do it themselves).
  static void SyncTransforms();
};

}  // namespace eng
