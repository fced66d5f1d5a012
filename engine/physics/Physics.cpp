/*
 * Forwards static calls to the current engine's PhysicsWorld, which is looked up anew each time,
 * so no pointer is kept from one engine to the next. Overlap and ray queries look it up through
 * FindForQuery, which can log that it is absent; gravity and SyncTransforms use Find, which stays
 * silent. The Check functions are built on the Overlap functions.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace eng {

// Without a world this gives the same vector that a new PhysicsWorld starts with; the two
// constants have to be changed together.
glm::vec3 Physics::gravity() {
  PhysicsWorld* world = PhysicsWorld::Find();
  return world ? world->gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, int layerMask,
                                           QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::FindForQuery();
  if (!world) return {};
  return world->OverlapBox(center, halfExtents, rotation, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::FindForQuery();
  if (!world) return {};
  return world->OverlapSphere(center, radius, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1,
                                               float radius, int layerMask,
                                               QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::FindForQuery();
  if (!world) return {};
  return world->OverlapCapsule(point0, point1, radius, layerMask, triggers);
}

bool Physics::CheckBox(const glm::vec3& center, const glm::vec3& halfExtents,
                       const glm::quat& rotation, int layerMask, QueryTriggers triggers) {
  // Collects the whole list to learn whether it is empty, so it costs as much as OverlapBox and
  // follows the same mask and trigger rules.
  return !OverlapBox(center, halfExtents, rotation, layerMask, triggers).empty();
}

bool Physics::CheckSphere(const glm::vec3& center, float radius, int layerMask,
                          QueryTriggers triggers) {
  return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

bool Physics::CheckCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                           int layerMask, QueryTriggers triggers) {
  // Two points closer than 0.0001 are checked as a sphere around point0.
  return !OverlapCapsule(point0, point1, radius, layerMask, triggers).empty();
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      int layerMask, QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::FindForQuery();
  // The null tells the world that nobody wants the hit's details.
  return world && world->Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      int layerMask, RaycastHit& hit, QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::FindForQuery();
  // The hit is written only when a collider is found; after false it still holds whatever the
  // caller had in it.
  return world && world->Raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->SyncTransforms();
}

}  // namespace eng
