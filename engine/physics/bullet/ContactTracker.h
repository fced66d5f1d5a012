#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/bullet/Proxy.h"

namespace eng::physics_internal {

// Two colliders that began or went on touching, or stopped, after a step.
// It holds no proxy: callbacks may switch colliders off while events are delivered.
struct ContactEvent {
  enum class Type { TriggerEnter, TriggerExit, CollisionEnter, CollisionStay };
  struct Side {
    Ref<Collider> collider;
    Ref<SceneObject> bodyObject;  // the side's body's object when it is not the collider's own
    Rigidbody* rigidbody = nullptr;
    glm::vec3 velocity{0.0f};  // going into the step
  };
  Type type = Type::TriggerEnter;
  Side a;  // the collider made first
  Side b;
  std::size_t firstPoint = 0;  // in ContactTracker::points(), as seen from a
  std::size_t pointCount = 0;
};

// Remembers which colliders touched after the last step and turns the
// difference into events, ordered by the colliders' creation.
class ContactTracker {
 public:
  void Update(btCollisionWorld& world, const std::vector<Proxy*>& proxies);
  const std::vector<ContactEvent>& events() const { return events_; }
  const std::vector<ContactPoint>& points() const { return points_; }

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;  // creation indices, lower first
  struct Touch {
    Key key;
    const Proxy* proxyA = nullptr;  // of the lower creation index
    const Part* a = nullptr;
    const Proxy* proxyB = nullptr;
    const Part* b = nullptr;
    ContactPoint point;  // for contacts between bodies, as seen from a
  };
  struct TriggerPair {
    Key key;
    Ref<Collider> a;
    Ref<Collider> b;
  };

  static Touch MakeTouch(const Proxy& p, const Part& part, const Proxy& q, const Part& other);
  void FindTriggerTouches(btCollisionWorld& world, const std::vector<Proxy*>& proxies);
  void FindBodyTouches(btCollisionWorld& world);
  void AddTriggerEvents();
  void AddCollisionEvents();
  void AddEvent(ContactEvent::Type type, const Touch& touch);
  static ContactEvent::Side SideOf(const Proxy& proxy, const Part& part);
  static ContactEvent::Side SideOf(Collider& collider);

  std::vector<Touch> touches_;             // scratch, sorted by key
  std::vector<TriggerPair> triggerPairs_;  // after the last step, sorted by key
  std::vector<Key> collisionPairs_;        // after the last step, sorted
  std::vector<ContactEvent> events_;
  std::vector<ContactPoint> points_;
};

}  // namespace eng::physics_internal
