/*
 * Runs the Bullet simulation behind the physics components. Components register and report
 * changes, which go to the proxy registry or the joint list. A step brings bodies up to date,
 * attaches joints, simulates, writes the results to the transforms, and turns the tracker's
 * contact events into callbacks. Queries sync transforms first, then test a temporary shape or a
 * ray against the same Bullet world. Impl owns all of it, and the order of its members matters
 * because they point at one another.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PointJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ContactTracker.h"
#include "engine/physics/bullet/PairFilter.h"
#include "engine/physics/bullet/ProxyRegistry.h"
#include "engine/physics/bullet/RayQuery.h"
#include "engine/physics/bullet/ShapeQuery.h"

namespace eng {

using namespace physics_internal;

namespace {

// The least radius or half extent of a query shape, so that a zero size still gives Bullet a
// solid. Capsules shorter than this are queried as spheres.
constexpr float kMinShapeSize = 1e-4f;
// A ray with no end still needs one for the broadphase.
constexpr float kLongestRay = 1e5f;
// The share of a joint's position error that the solver aims to correct in one step: of a drift of
// 0.1, about 0.09.
constexpr float kJointStiffness = 0.9f;

}  // namespace

struct PhysicsWorld::Impl {
  Impl() {
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Static shapes are re-boxed when they move; nothing else needs it every step.
    world.setForceUpdateAllAabbs(false);
    // With a callback set, Bullet asks it instead of comparing collision groups and masks, and
    // pairs it turns down never reach contact generation.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    registry.SetBodyLeavingHook([this](btRigidBody* body) { ReleaseJointsOf(body); });
  }

  // One entry per registered joint, kept until it unregisters. The body and the constraint are set
  // and cleared together; both are null while the joint waits for a body to hold.
  struct Joint {
    PointJoint* joint = nullptr;
    btRigidBody* body = nullptr;
    std::unique_ptr<btPoint2PointConstraint> constraint;
  };

  // A constraint must leave the world before its body does.
  void ReleaseJointsOf(btRigidBody* body) {
    for (Joint& j : joints) {
      if (j.body == body) Release(j);
    }
  }

  // Lets go of the body but keeps the entry, so HoldJoints can attach it again. The world has only
  // a raw pointer to the constraint, which therefore has to be removed before it is destroyed.
  // Does no harm to an entry that holds nothing.
  void Release(Joint& j) {
    if (j.constraint) world.removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.body = nullptr;
  }

  // Joints whose body was (re)built since the last step take hold of it.
  void HoldJoints() {
    for (Joint& j : joints) {
      if (j.constraint) continue;
      // Only the joint's own object is searched, not its parents. With no Rigidbody, or one
      // without a body yet, the joint is tried again on the next step.
      auto* rigidbody = j.joint->gameObject()->GetComponent<Rigidbody>();
      btRigidBody* body = rigidbody && rigidbody->proxy() ? rigidbody->proxy()->body() : nullptr;
      if (!body) continue;
      // Worked out once and stored in the component, so a rebuilt body is pinned to the old point
      // even if it has swung away from where it began.
      if (!j.joint->hasWorldPivot()) {
        j.joint->SetWorldPivot(j.joint->transform().TransformPoint(j.joint->anchor));
      }
      // The constraint takes the pivot in the body's frame and fixes the world point where that
      // lies now. An unrotated body at (0, 5, 0) with its pivot at (0, 7, 0) gets (0, 2, 0).
      btVector3 pivotInBody = body->getWorldTransform().inverse() * ToBt(j.joint->worldPivot());
      j.constraint = std::make_unique<btPoint2PointConstraint>(*body, pivotInBody);
      // Bullet's default lets a fast swing stretch the rope by a few per cent.
      j.constraint->setParam(BT_CONSTRAINT_ERP, kJointStiffness);
      world.addConstraint(j.constraint.get(), true);
      // A sleeping body would hang still, since Bullet does not simulate it until something wakes
      // it.
      body->activate(true);
      j.body = body;
    }
  }

  // Tells both sides of each event, a first. Callbacks for a may remove a collider that b's turn
  // needs, so Deliver looks at the pointers again.
  void Dispatch() {
    for (const ContactEvent& event : tracker.events()) {
      if (!event.a.collider || !event.b.collider) continue;
      Deliver(event, event.a, event.b, false);
      Deliver(event, event.b, event.a, true);
    }
  }

  // Calls the components on self's collider object, then those on its body's object, which Call
  // skips when null.
  void Deliver(const ContactEvent& event, const ContactEvent::Side& self,
               const ContactEvent::Side& other, bool mirrored) {
    Collider* otherCollider = other.collider.get();
    if (!otherCollider) return;
    bool isCollision = event.type == ContactEvent::Type::CollisionEnter ||
                       event.type == ContactEvent::Type::CollisionStay;
    // Trigger callbacks receive only the other collider, so the shared record is filled just for
    // collisions. Both calls below hand out the same record, which the next collision overwrites.
    if (isCollision) FillCollision(event, self, other, mirrored);
    if (Collider* selfCollider = self.collider.get()) {
      Call(selfCollider->gameObject(), event.type, otherCollider);
    }
    Call(self.bodyObject.get(), event.type, otherCollider);
  }

  // Describes the contact as self sees it. An event's points are a run in the tracker's shared
  // list: firstPoint 4 with pointCount 2 means entries 4 and 5. They are stored from a's view, so
  // for b a normal of (0, 1, 0) becomes (0, -1, 0) and the two colliders change places.
  void FillCollision(const ContactEvent& event, const ContactEvent::Side& self,
                     const ContactEvent::Side& other, bool mirrored) {
    collision.collider = other.collider.get();
    collision.gameObject = collision.collider->gameObject();
    collision.rigidbody = other.rigidbody;
    collision.relativeVelocity = other.velocity - self.velocity;
    collision.contacts.clear();
    const std::vector<ContactPoint>& points = tracker.points();
    for (std::size_t i = 0; i < event.pointCount; ++i) {
      ContactPoint p = points[event.firstPoint + i];
      if (mirrored) {
        p.normal = -p.normal;
        std::swap(p.thisCollider, p.otherCollider);
      }
      collision.contacts.push_back(p);
    }
  }

  void Call(SceneObject* object, ContactEvent::Type type, Collider* other) {
    if (!object) return;
    // A callback may add components; those hear from the next step.
    std::vector<Component*>& list = receivers;
    list.clear();
    for (const auto& c : object->components()) list.push_back(c.get());
    for (Component* c : list) {
      // Checked right before each call, because an earlier receiver may have destroyed or disabled
      // this one. It also means that a destroyed component has to stay allocated until the loop is
      // over.
      if (c->destroyed() || !c->isActiveAndEnabled()) continue;
      switch (type) {
        case ContactEvent::Type::TriggerEnter:
          c->OnTriggerEnter(other);
          break;
        case ContactEvent::Type::TriggerExit:
          c->OnTriggerExit(other);
          break;
        case ContactEvent::Type::CollisionEnter:
          c->OnCollisionEnter(collision);
          break;
        case ContactEvent::Type::CollisionStay:
          c->OnCollisionStay(collision);
          break;
      }
    }
  }

  // Declared before the Bullet world, which points at it, and outlives it.
  PairFilter filter;
  // Members are built downwards and destroyed upwards. The dispatcher points at the configuration
  // and the world points at all four objects above it, so they have to stay ahead of it.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  // Before the registry, which still releases joints while it goes.
  std::vector<Joint> joints;
  // After the Bullet world: its proxies leave the world before it goes.
  ProxyRegistry registry{world};
  ContactTracker tracker;
  // Reused from event to event.
  Collision collision;
  std::vector<Component*> receivers;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

// Defined here because the unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<PhysicsWorld>() : nullptr;
}

PhysicsWorld* PhysicsWorld::FindForQuery() {
  // Remembers only the last engine reported. With no engine at all the pointer is null, which
  // equals the starting value, so nothing is logged.
  static const Engine* reported = nullptr;
  PhysicsWorld* world = Find();
  Engine* engine = Engine::CurrentOrNull();
  if (!world && engine != reported) {
    reported = engine;
    Log::Error("no PhysicsWorld in the engine: physics queries find nothing");
  }
  return world;
}

void PhysicsWorld::PhysicsStep(float dt) {
  const auto start = std::chrono::steady_clock::now();
  impl_->registry.SyncForStep();
  // Joints look for their bodies after the sync, so that a body it has just built can be held in
  // this same step.
  impl_->HoldJoints();
  impl_->registry.PrepareStep(dt);
  // One substep at most, as long as dt itself: a dt of 0.02 is simulated as a single step of 0.02,
  // with no remainder carried into the next call.
  impl_->world.stepSimulation(dt, 1, dt);
  impl_->registry.WriteBodiesToTransforms();
  // Colliders carried by moved bodies follow them before contacts are read.
  impl_->registry.Sync();
  impl_->tracker.Update(impl_->world, impl_->registry.proxies());
  impl_->Dispatch();
  // The callbacks run by Dispatch are part of this time.
  stepSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

glm::vec3 PhysicsWorld::gravity() const {
  return ToGlm(impl_->world.getGravity());
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  impl_->world.setGravity(ToBt(gravity));
}

void PhysicsWorld::SyncTransforms() {
  impl_->registry.Sync();
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const glm::vec3& center,
                                                const glm::vec3& halfExtents,
                                                const glm::quat& rotation, int layerMask,
                                                QueryTriggers triggers) {
  SyncTransforms();
  // Signs are dropped and thin sides thickened: (-1, 0, 2) becomes (1, 0.0001, 2).
  btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), glm::vec3(kMinShapeSize))));
  box.setMargin(0.0f);
  return ShapeQuery::Overlap(impl_->world, box, Pose(center, rotation), {layerMask, triggers});
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                   int layerMask, QueryTriggers triggers) {
  SyncTransforms();
  btSphereShape sphere(std::max(std::abs(radius), kMinShapeSize));
  return ShapeQuery::Overlap(impl_->world, sphere, Pose(center, glm::quat(1, 0, 0, 0)),
                             {layerMask, triggers});
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(const glm::vec3& point0,
                                                    const glm::vec3& point1, float radius,
                                                    int layerMask, QueryTriggers triggers) {
  glm::vec3 axis = point1 - point0;
  float length = glm::length(axis);
  // Points this close give no usable axis to divide by. The sphere query does its own sync, so
  // this can return before the one below.
  if (length < kMinShapeSize) return OverlapSphere(point0, radius, layerMask, triggers);
  SyncTransforms();
  // Bullet's capsule height runs between the cap centres and leaves out the caps. Points (0, 0, 0)
  // and (0, 2, 0) with radius 0.5 give a height of 2, a total of 3, centred on (0, 1, 0).
  btCapsuleShape capsule(std::max(std::abs(radius), kMinShapeSize), length);
  // The capsule is built along Y, so it is turned from there onto the axis, which has to be of
  // unit length for this function.
  btQuaternion rotation = shortestArcQuat(btVector3(0, 1, 0), ToBt(axis / length));
  btTransform pose(rotation, ToBt((point0 + point1) * 0.5f));
  return ShapeQuery::Overlap(impl_->world, capsule, pose, {layerMask, triggers});
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           int layerMask, QueryTriggers triggers, RaycastHit* hit) {
  float length = glm::length(direction);
  // A direction of zero length cannot be normalised. The negated comparison turns away a NaN
  // distance as well as zero and negative ones.
  if (length <= 0.0f || !(maxDistance > 0.0f)) return false;
  SyncTransforms();
  // The direction is normalised, so maxDistance counts in world units: (0, 0, 5) with a distance
  // of 10 reaches 10 units, not 50. An infinite distance is cut to kLongestRay.
  std::optional<RayQuery::Hit> found =
      RayQuery::Closest(impl_->world, origin, direction / length,
                        std::min(maxDistance, kLongestRay), {layerMask, triggers});
  if (!found) return false;
  if (hit) {
    hit->point = found->point;
    hit->normal = found->normal;
    hit->distance = found->distance;
    hit->collider = found->part->collider;
    hit->rigidbody = found->proxy->rigidbody;
  }
  return true;
}

void PhysicsWorld::Register(Collider* collider) {
  impl_->registry.Add(collider);
}

void PhysicsWorld::Unregister(Collider* collider) {
  impl_->registry.Remove(collider);
}

void PhysicsWorld::ColliderChanged(Collider* collider) {
  impl_->registry.Changed(collider);
}

void PhysicsWorld::Register(Rigidbody* rigidbody) {
  impl_->registry.Add(rigidbody);
}

void PhysicsWorld::Unregister(Rigidbody* rigidbody) {
  impl_->registry.Remove(rigidbody);
}

void PhysicsWorld::RigidbodyChanged(Rigidbody* rigidbody) {
  impl_->registry.Changed(rigidbody);
}

void PhysicsWorld::Register(PointJoint* joint) {
  // Only noted here; HoldJoints attaches it in the next step, so the joint and its Rigidbody may
  // be enabled in either order.
  impl_->joints.push_back(Impl::Joint{joint, nullptr, nullptr});
}

void PhysicsWorld::Unregister(PointJoint* joint) {
  auto& joints = impl_->joints;
  // Released before the erase, which would otherwise destroy a constraint that the Bullet world
  // still points at.
  for (auto& j : joints) {
    if (j.joint == joint) impl_->Release(j);
  }
  std::erase_if(joints, [joint](const Impl::Joint& j) { return j.joint == joint; });
}

}  // namespace eng
