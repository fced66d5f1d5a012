#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;
class PointJoint;
class Rigidbody;

// The engine's physics: one Bullet step per physics step, then trigger and
// collision callbacks. Transforms that game code moved move their bodies
// before each step, and before a query when anything moved since the last
// one; afterwards moving bodies move their transforms. Game code uses it through Physics, Rigidbody
// and the colliders.
class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The current engine's world, or null.
  static PhysicsWorld* Find();
  // The same for queries, which say once per engine that there is none.
  static PhysicsWorld* FindForQuery();

  void PhysicsStep(float dt) override;
  // Wall time spent in PhysicsStep since the world was made, for benchmarks
  // that set what a game adds against the step it runs.
  double stepSeconds() const { return stepSeconds_; }

  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& gravity);

  // Builds what changed and moves bodies to their transforms now.
  void SyncTransforms();

  std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                    const glm::quat& rotation, int layerMask,
                                    QueryTriggers triggers);
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                       QueryTriggers triggers);
  std::vector<Collider*> OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1,
                                        float radius, int layerMask, QueryTriggers triggers);
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
               int layerMask, QueryTriggers triggers, RaycastHit* hit);

  // Component side: enabled colliders and bodies take part.
  void Register(Collider* collider);
  void Unregister(Collider* collider);
  void ColliderChanged(Collider* collider);
  void Register(Rigidbody* rigidbody);
  void Unregister(Rigidbody* rigidbody);
  void RigidbodyChanged(Rigidbody* rigidbody);
  void Register(PointJoint* joint);
  void Unregister(PointJoint* joint);

 private:
  struct Impl;
  double stepSeconds_ = 0.0;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
