/*
 * Keeps a body's settings and velocities, and works on its Bullet body while proxy_ is set.
 * Without a proxy, velocities and impulses gather in the fields. Changes of mass, gravity,
 * kinematic state or frozen rotation are reported to the world, while position and rotation go
 * through the transform.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/Proxy.h"

namespace eng {

using physics_internal::ToBt;
using physics_internal::ToGlm;

glm::vec3 Rigidbody::velocity() const {
  // While there is a body, Bullet's value counts; velocity_ may be older, since impulses on the
  // body do not update it.
  if (proxy_) return ToGlm(proxy_->body()->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  velocity_ = velocity;
  // A kinematic body is left alone, but the field above still takes the value.
  if (proxy_ && !proxy_->kinematic) proxy_->body()->setLinearVelocity(ToBt(velocity));
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (proxy_) return ToGlm(proxy_->body()->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
  angularVelocity_ = velocity;
  if (proxy_ && !proxy_->kinematic && !proxy_->freezeRotation) {
    proxy_->body()->setAngularVelocity(ToBt(velocity));
  }
}

void Rigidbody::AddImpulse(const glm::vec3& impulse) {
  if (isKinematic_) return;
  if (!proxy_) {
    // The same change Bullet would make: an impulse of 10 on a mass of 2 adds 5.
    velocity_ += impulse / mass_;
    return;
  }
  btRigidBody* body = proxy_->body();
  // Applying an impulse does not wake a sleeping body by itself.
  body->activate(true);
  body->applyCentralImpulse(ToBt(impulse));
}

void Rigidbody::AddImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& worldPoint) {
  if (isKinematic_) return;
  if (!proxy_) {
    // Not built yet: the push is kept, the turn is lost.
    velocity_ += impulse / mass_;
    return;
  }
  btRigidBody* body = proxy_->body();
  body->activate(true);
  // Bullet wants the offset from the centre of mass, not a world point: a push at (1, 2, 0) on a
  // body centred at (0, 2, 0) passes (1, 0, 0).
  body->applyImpulse(ToBt(impulse), ToBt(worldPoint) - body->getCenterOfMassPosition());
}

void Rigidbody::SetMass(float mass) {
  if (mass_ == mass) return;
  mass_ = mass;
  SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
  if (useGravity_ == use) return;
  useGravity_ = use;
  SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  SettingsChanged();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  if (freezeRotation_ == freeze) return;
  freezeRotation_ = freeze;
  SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
  // Unlike the setters above, this reports no change to the world.
  drag_ = drag;
}

glm::vec3 Rigidbody::position() const {
  return transform().position();
}

void Rigidbody::SetPosition(const glm::vec3& position) {
  // Moves the transform only; the body follows at the next sync, before a step or a query.
  transform().SetPosition(position);
}

glm::quat Rigidbody::rotation() const {
  return transform().rotation();
}

void Rigidbody::SetRotation(const glm::quat& rotation) {
  transform().SetRotation(rotation);
}

void Rigidbody::OnEnable() {
  world_ = PhysicsWorld::Find();
  if (world_) {
    world_->Register(this);
  } else if (!reportedNoWorld_) {
    reportedNoWorld_ = true;
    Log::Error(fmt::format("{}: no PhysicsWorld in the engine; its Rigidbody does nothing",
                           gameObject()->name));
  }
}

void Rigidbody::OnDisable() {
  if (world_) world_->Unregister(this);
  world_ = nullptr;
}

// Writes the fields without touching the body, so velocity() and angularVelocity() return these
// values once proxy_ is null.
void Rigidbody::KeepVelocities(const glm::vec3& linear, const glm::vec3& angular) {
  velocity_ = linear;
  angularVelocity_ = angular;
}

void Rigidbody::SettingsChanged() {
  // While disabled there is no world to tell, and the new setting simply stays in its field.
  if (world_) world_->RigidbodyChanged(this);
}

}  // namespace eng
