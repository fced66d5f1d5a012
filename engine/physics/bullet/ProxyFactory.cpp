/*
 * Builds the Bullet object for a proxy and copies placements between it and the scene transform.
 * Scale is worked into the shapes, as Bullet's transforms have none, and a shape's centre goes
 * into the proxy's offset or, with several parts, into each part's local placement. The proxy owns
 * the shapes and the Bullet object, whose user pointer leads back to the proxy. The synced fields
 * record the placement last exchanged, so the registry can tell later changes of the transform
 * from the step's own writes.
 */
#include "engine/physics/bullet/ProxyFactory.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletMath.h"

namespace eng::physics_internal {

namespace {
// Bullet rounds a box's edges by its margin and converges faster with a real one,
// so the simulation gets one; queries get a sharp copy of the box.
constexpr float kBoxMargin = 0.04f;
// Floor for box half extents and for radii, so a zero-sized collider still gives a valid shape.
constexpr float kMinHalfExtent = 1e-4f;
// Bullet takes mass 0 for an immovable object, so a moving body must stay above it.
constexpr float kMinMass = 1e-4f;
}  // namespace

std::unique_ptr<Proxy> ProxyFactory::MakeBody(SceneObject& object, Rigidbody& rigidbody,
                                              const std::vector<Collider*>& solids) {
  auto proxy = std::make_unique<Proxy>();
  proxy->kind = ProxyKind::Body;
  proxy->object = &object;
  proxy->rigidbody = &rigidbody;
  proxy->kinematic = rigidbody.isKinematic();
  proxy->freezeRotation = rigidbody.freezeRotation();
  glm::vec3 scale = object.transform().lossyScale();
  for (Collider* c : solids) proxy->parts.push_back({c, c->ScaledShape(scale)});
  btCollisionShape* shape = AddShapes(*proxy);
  auto body = MakeRigidBody(*proxy, shape, rigidbody);
  proxy->bt = std::move(body);
  proxy->bt->setUserPointer(proxy.get());
  PlaceAtTransform(*proxy, true);
  return proxy;
}

std::unique_ptr<Proxy> ProxyFactory::MakeLone(ProxyKind kind, Collider& collider,
                                              Rigidbody* attached) {
  auto proxy = std::make_unique<Proxy>();
  proxy->kind = kind;
  proxy->object = collider.gameObject();
  proxy->rigidbody = attached;
  proxy->parts.push_back(
      {&collider, collider.ScaledShape(proxy->object->transform().lossyScale())});
  btCollisionShape* shape = AddShapes(*proxy);
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(shape);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (kind == ProxyKind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  object->setFriction(0.0f);
  object->setRestitution(0.0f);
  object->setUserPointer(proxy.get());
  proxy->bt = std::move(object);
  PlaceAtTransform(*proxy, true);
  return proxy;
}

// Fills the proxy's shapes and returns the one the Bullet object uses. Pointers handed out stay
// valid as the vector grows, because it moves the unique_ptrs and not the shapes.
btCollisionShape* ProxyFactory::AddShapes(Proxy& proxy) {
  if (proxy.parts.empty()) {
    proxy.shapes.push_back(std::make_unique<btEmptyShape>());
    return proxy.shapes.back().get();
  }
  if (proxy.parts.size() == 1) {
    // A lone shape rides in the proxy's frame, which sits at the collider's centre.
    Part& part = proxy.parts.front();
    proxy.offset = Offset(part.shape.center);
    proxy.shapes.push_back(MakeShape(part.shape));
    btCollisionShape* shape = proxy.shapes.back().get();
    part.convex = QueryShape(proxy, part, shape);
    return shape;
  }
  auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(proxy.parts.size()));
  // Children are added in the order of the parts, because PartAt uses Bullet's child index
  // directly as a part index.
  for (Part& part : proxy.parts) {
    part.local = Offset(part.shape.center);
    proxy.shapes.push_back(MakeShape(part.shape));
    btCollisionShape* shape = proxy.shapes.back().get();
    part.convex = QueryShape(proxy, part, shape);
    compound->addChildShape(part.local, shape);
  }
  proxy.shapes.push_back(std::move(compound));
  return proxy.shapes.back().get();
}

const btConvexShape* ProxyFactory::QueryShape(Proxy& proxy, const Part& part,
                                              btCollisionShape* simulated) {
  if (part.shape.kind != ColliderShape::Kind::Box) return static_cast<btConvexShape*>(simulated);
  auto sharp = std::make_unique<btBoxShape>(
      ToBt(glm::max(part.shape.halfExtents, glm::vec3(kMinHalfExtent))));
  sharp->setMargin(0.0f);
  proxy.shapes.push_back(std::move(sharp));
  return static_cast<const btConvexShape*>(proxy.shapes.back().get());
}

std::unique_ptr<btConvexShape> ProxyFactory::MakeShape(const ColliderShape& shape) {
  switch (shape.kind) {
    case ColliderShape::Kind::Box: {
      glm::vec3 half = glm::max(shape.halfExtents, glm::vec3(kMinHalfExtent));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      float smallest = std::min({half.x, half.y, half.z});
      // Keeps the margin within half the smallest half extent: (1, 1, 0.02) gives 0.01 rather than
      // 0.04.
      box->setMargin(std::min(kBoxMargin, smallest * 0.5f));
      return box;
    }
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(std::max(shape.radius, kMinHalfExtent));
    case ColliderShape::Kind::Capsule:
      if (shape.halfSegment <= 0.0f) {
        return std::make_unique<btSphereShape>(std::max(shape.radius, kMinHalfExtent));
      }
      // Bullet's height is the straight part without the round ends: halfSegment 0.5 gives 1, and
      // radius 0.25 makes the whole capsule 1.5 long.
      return std::make_unique<btCapsuleShape>(std::max(shape.radius, kMinHalfExtent),
                                              shape.halfSegment * 2.0f);
  }
  return std::make_unique<btSphereShape>(kMinHalfExtent);
}

std::unique_ptr<btRigidBody> ProxyFactory::MakeRigidBody(Proxy& proxy, btCollisionShape* shape,
                                                         const Rigidbody& settings) {
  float mass = proxy.kinematic ? 0.0f : std::max(settings.mass(), kMinMass);
  btVector3 inertia(0, 0, 0);
  if (!proxy.kinematic) {
    // An empty shape cannot work out an inertia, so the body gets that of a solid ball of radius
    // 1: mass 5 gives 2 on each axis.
    if (proxy.parts.empty()) {
      inertia = btVector3(1, 1, 1) * (0.4f * mass);
    } else {
      shape->calculateLocalInertia(mass, inertia);
    }
  }
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_friction = 0.0f;
  info.m_rollingFriction = 0.0f;
  info.m_spinningFriction = 0.0f;
  info.m_restitution = 0.0f;
  info.m_linearDamping = 0.0f;
  info.m_angularDamping = 0.0f;
  auto body = std::make_unique<btRigidBody>(info);
  if (proxy.kinematic) {
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  body->setActivationState(DISABLE_DEACTIVATION);
  if (proxy.freezeRotation) {
    body->setAngularFactor(0.0f);
    body->setFlags(body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  }
  if (!settings.useGravity()) {
    // Adding a body to the world gives it the world's gravity unless this flag is set beforehand.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(btVector3(0, 0, 0));
  }
  if (!proxy.kinematic) {
    // Carries the motion over a rebuild, as the registry hands the old body's velocities to the
    // Rigidbody before removing it.
    body->setLinearVelocity(ToBt(settings.velocity()));
    body->setAngularVelocity(proxy.freezeRotation ? btVector3(0, 0, 0)
                                                  : ToBt(settings.angularVelocity()));
  }
  return body;
}

void ProxyFactory::PlaceAtTransform(Proxy& proxy, bool teleport) {
  const Transform& t = proxy.object->transform();
  proxy.syncedPosition = t.position();
  proxy.syncedRotation = t.rotation();
  proxy.syncedScale = t.lossyScale();
  proxy.syncedLayer = proxy.object->layer;
  proxy.syncedParent = t.parent();
  proxy.syncedVersion = t.worldVersion();
  // For an unrotated object at (5, 0, 0) with a lone sphere centred at (0, 1, 0), Bullet's object
  // sits at (5, 1, 0).
  btTransform world = Pose(proxy.syncedPosition, proxy.syncedRotation) * proxy.offset;
  proxy.bt->setWorldTransform(world);
  // Bullet takes a kinematic body's speed from the way between this older placement and the
  // current one: 0.1 units in a step of 0.02 seconds makes 5 per second. Setting both alike leaves
  // no such way.
  if (teleport) proxy.bt->setInterpolationWorldTransform(world);
}

void ProxyFactory::WriteToTransform(Proxy& proxy) {
  Transform& t = proxy.object->transform();
  // Undoes the offset that PlaceAtTransform applied: Bullet's (5, 1, 0) goes back to (5, 0, 0).
  btTransform objectPose = proxy.bt->getWorldTransform() * proxy.offset.inverse();
  t.SetPosition(ToGlm(objectPose.getOrigin()));
  if (!proxy.freezeRotation) t.SetRotation(glm::normalize(ToGlm(objectPose.getRotation())));
  // Read back after writing, so FollowTransform finds the version and values as recorded and does
  // not take the step's own move for an outside change.
  proxy.syncedPosition = t.position();
  proxy.syncedRotation = t.rotation();
  proxy.syncedVersion = t.worldVersion();
}

}  // namespace eng::physics_internal
