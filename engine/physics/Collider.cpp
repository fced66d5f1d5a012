/*
 * Ties a collider to the physics world and computes its world-space bounds. Enabling looks up the
 * world and registers, disabling unregisters and forgets it, and in between the setters pass
 * changes on through ShapeChanged. While no world is held, a change is only stored.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {
std::uint64_t nextCreationIndex = 0;

// Half extents of the axis-aligned box around a rotated one. Taking the matrix's absolute values
// adds up each axis's reach: a half extent of 1 in x and y, turned 45 degrees about z, gives about
// 1.41 in both.
glm::vec3 RotatedExtents(const glm::quat& rotation, const glm::vec3& halfExtents) {
  glm::mat3 m = glm::mat3_cast(rotation);
  glm::mat3 a(glm::abs(m[0]), glm::abs(m[1]), glm::abs(m[2]));
  return a * halfExtents;
}
}  // namespace

Collider::Collider() : creationIndex_(nextCreationIndex++) {}

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
  if (center_ == center) return;
  center_ = center;
  ShapeChanged();
}

Bounds Collider::bounds() const {
  const Transform& t = gameObject()->transform();
  ColliderShape shape = ScaledShape(t.lossyScale());
  glm::quat rotation = t.rotation();
  Bounds b;
  // The shape's center is already scaled, so only rotation and position remain to be applied.
  b.center = t.position() + rotation * shape.center;
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      b.extents = RotatedExtents(rotation, shape.halfExtents);
      break;
    case ColliderShape::Kind::Sphere:
      b.extents = glm::vec3(shape.radius);
      break;
    case ColliderShape::Kind::Capsule:
      // Turning doesn't change the round caps, so only the segment's end is rotated and the radius
      // is added on every axis.
      b.extents =
          glm::abs(rotation * glm::vec3(0.0f, shape.halfSegment, 0.0f)) + glm::vec3(shape.radius);
      break;
  }
  return b;
}

// Searches this object first, then its parents, so the nearest active and enabled body wins. Null
// means there is none up to the root.
Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* t = &gameObject()->transform(); t; t = t->parent()) {
    for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>()) {
      if (rb->isActiveAndEnabled()) return rb;
    }
  }
  return nullptr;
}

void Collider::OnEnable() {
  world_ = PhysicsWorld::Find();
  if (world_) {
    world_->Register(this);
  } else if (!reportedNoWorld_) {
    // Set once per collider, so enabling it repeatedly without a world logs a single error.
    reportedNoWorld_ = true;
    Log::Error(fmt::format("{}: no PhysicsWorld in the engine; its collider does nothing",
                           gameObject()->name));
  }
}

void Collider::OnDisable() {
  if (world_) world_->Unregister(this);
  world_ = nullptr;
}

void Collider::ShapeChanged() {
  if (world_) world_->ColliderChanged(this);
}

}  // namespace eng
