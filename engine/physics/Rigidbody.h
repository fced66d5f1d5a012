#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace eng {

class PhysicsWorld;
namespace physics_internal {
struct Proxy;
}

// Makes its object move under physics with the object's non-trigger colliders
// as its shape. Game code writes the velocity in FixedUpdate or after a
// physics step; gravity acts within the step. Contacts have no friction and
// no bounce. A kinematic body is moved only by its transform, and pushes others.
class Rigidbody : public Component {
 public:
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(const glm::vec3& velocity);

  // Changes the velocity at once by impulse / mass, as a blow would; the
  // second form also turns the body about its centre.
  void AddImpulse(const glm::vec3& impulse);
  void AddImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& worldPoint);

  float mass() const { return mass_; }
  void SetMass(float mass);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  // Keeps the body upright: contacts never turn it, only its transform does.
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // Slows the velocity by 1 / (1 + drag * dt) each step.
  float drag() const { return drag_; }
  void SetDrag(float drag);

  // The body's placement is its object's transform.
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& position);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& rotation);

  void OnEnable() override;
  void OnDisable() override;

  // Physics world side: velocities kept while no body is built.
  physics_internal::Proxy* proxy() const { return proxy_; }
  void Link(physics_internal::Proxy* proxy) { proxy_ = proxy; }
  void KeepVelocities(const glm::vec3& linear, const glm::vec3& angular);

 private:
  void SettingsChanged();

  PhysicsWorld* world_ = nullptr;
  physics_internal::Proxy* proxy_ = nullptr;
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freezeRotation_ = false;
  bool reportedNoWorld_ = false;
};

}  // namespace eng
