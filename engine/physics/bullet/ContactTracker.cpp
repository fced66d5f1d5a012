/*
 * Finds which colliders touch after a physics step and compares them with the pairs of the
 * previous step to produce events. Triggers go first: each is tested for overlaps here, and the
 * result is compared with the trigger pairs kept from last time. Contacts between bodies are then
 * read from Bullet's manifolds. Both passes fill the same scratch list of touches, so the first
 * must turn its touches into events before the second starts. The binary searches rely on the
 * remembered pairs staying sorted by key.
 */
#include "engine/physics/bullet/ContactTracker.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ShapeOverlap.h"

namespace eng::physics_internal {

namespace {

// Bullet keeps contacts a little apart in its manifolds; closer than this is touching.
constexpr float kContactSlop = 1e-3f;

bool TriggerMeets(const Proxy& trigger, const Proxy& other) {
  // A trigger only notices what a body carries, or a body carries the trigger.
  if (!trigger.rigidbody && !other.rigidbody) return false;
  if (trigger.rigidbody && trigger.rigidbody == other.rigidbody) return false;
  return LayerMask::LayersCollide(trigger.object->layer, other.object->layer);
}

// Orders touches and trigger pairs by key alone, so a search can use a pair whose colliders are
// left empty.
struct ByKey {
  template <class X, class Y>
  bool operator()(const X& x, const Y& y) const {
    return x.key < y.key;
  }
};

}  // namespace

void ContactTracker::Update(btCollisionWorld& world, const std::vector<Proxy*>& proxies) {
  events_.clear();
  points_.clear();
  FindTriggerTouches(world, proxies);
  AddTriggerEvents();
  FindBodyTouches(world);
  AddCollisionEvents();
}

// Puts the collider with the lower creation index in a, so a pair has one key whichever side finds
// it: indices 7 and 3 give {3, 7} both ways.
ContactTracker::Touch ContactTracker::MakeTouch(const Proxy& p, const Part& part, const Proxy& q,
                                                const Part& other) {
  std::uint64_t i = part.collider->creationIndex();
  std::uint64_t j = other.collider->creationIndex();
  if (i < j) return Touch{{i, j}, &p, &part, &q, &other, {}};
  return Touch{{j, i}, &q, &other, &p, &part, {}};
}

void ContactTracker::FindTriggerTouches(btCollisionWorld& world,
                                        const std::vector<Proxy*>& proxies) {
  touches_.clear();
  for (const Proxy* trigger : proxies) {
    if (trigger->kind != ProxyKind::Trigger) continue;
    // A trigger proxy is built with exactly one part.
    const Part& zone = trigger->parts.front();
    auto meets = [trigger](const Proxy& other) { return TriggerMeets(*trigger, other); };
    for (const Part* part :
         ShapeOverlap::Find(world, *zone.convex, trigger->PartPose(zone), trigger, meets)) {
      touches_.push_back(MakeTouch(*trigger, zone, *part->collider->proxy(), *part));
    }
  }
  // Two triggers find each other twice.
  std::sort(touches_.begin(), touches_.end(), ByKey());
  touches_.erase(std::unique(touches_.begin(), touches_.end(),
                             [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                 touches_.end());
}

// Exits are reported before enters, and a pair that goes on overlapping gives no event.
void ContactTracker::AddTriggerEvents() {
  // Copied from touches_ in order, so it is sorted and free of duplicates, as the searches here
  // and after the next step need.
  std::vector<TriggerPair> now;
  now.reserve(touches_.size());
  for (const Touch& touch : touches_)
    now.push_back({touch.key, touch.a->collider, touch.b->collider});
  for (const TriggerPair& before : triggerPairs_) {
    if (std::binary_search(now.begin(), now.end(), before, ByKey())) {
      continue;
    }
    // A collider switched off leaves quietly.
    Collider* a = before.a.get();
    Collider* b = before.b.get();
    if (!a || !b || !a->proxy() || !b->proxy()) continue;
    ContactEvent event;
    event.type = ContactEvent::Type::TriggerExit;
    event.a = SideOf(*a);
    event.b = SideOf(*b);
    events_.push_back(std::move(event));
  }
  for (const Touch& touch : touches_) {
    TriggerPair probe{touch.key, {}, {}};
    if (!std::binary_search(triggerPairs_.begin(), triggerPairs_.end(), probe, ByKey())) {
      AddEvent(ContactEvent::Type::TriggerEnter, touch);
    }
  }
  triggerPairs_ = std::move(now);
}

// Adds one touch for each contact point, not for each pair, so a box resting on four corners can
// give four touches with equal keys.
void ContactTracker::FindBodyTouches(btCollisionWorld& world) {
  touches_.clear();
  btDispatcher* dispatcher = world.getDispatcher();
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
    const Proxy* p0 = ProxyOf(manifold->getBody0());
    const Proxy* p1 = ProxyOf(manifold->getBody1());
    if (!p0 || !p1) continue;
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      if (point.getDistance() > kContactSlop) continue;
      const Part* part0 = p0->PartAt(point.m_index0);
      const Part* part1 = p1->PartAt(point.m_index1);
      if (!part0 || !part1) continue;
      Touch touch = MakeTouch(*p0, *part0, *p1, *part1);
      // Bullet's normal points from body 1 towards body 0.
      glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
      touch.point.point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
      // The stored normal points from b towards a. With creation index 5 on body 0 and 2 on body
      // 1, a is body 1's part, so the normal is flipped.
      touch.point.normal = touch.a == part0 ? normal : -normal;
      touch.point.separation = point.getDistance();
      touch.point.thisCollider = touch.a->collider;
      touch.point.otherCollider = touch.b->collider;
      touches_.push_back(touch);
    }
  }
  // Brings the points of a pair together, which AddCollisionEvents needs to group them, and keeps
  // them in manifold order.
  std::stable_sort(touches_.begin(), touches_.end(), ByKey());
}

void ContactTracker::AddCollisionEvents() {
  std::vector<Key> now;
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    const Touch& touch = touches_[i];
    // A repeated key is a further point of the event just added, so its points lie in one run:
    // pairs with 2 and 3 points get firstPoint 0 and 2.
    if (!now.empty() && now.back() == touch.key) {
      points_.push_back(touch.point);
      ++events_.back().pointCount;
      continue;
    }
    now.push_back(touch.key);
    bool before = std::binary_search(collisionPairs_.begin(), collisionPairs_.end(), touch.key);
    AddEvent(before ? ContactEvent::Type::CollisionStay : ContactEvent::Type::CollisionEnter,
             touch);
    events_.back().firstPoint = points_.size();
    events_.back().pointCount = 1;
    points_.push_back(touch.point);
  }
  // Pairs that stopped touching are dropped here without an event.
  collisionPairs_ = std::move(now);
}

void ContactTracker::AddEvent(ContactEvent::Type type, const Touch& touch) {
  ContactEvent event;
  event.type = type;
  event.a = SideOf(*touch.proxyA, *touch.a);
  event.b = SideOf(*touch.proxyB, *touch.b);
  events_.push_back(std::move(event));
}

ContactEvent::Side ContactTracker::SideOf(const Proxy& proxy, const Part& part) {
  ContactEvent::Side side;
  side.collider = part.collider;
  side.rigidbody = proxy.rigidbody;
  if (proxy.rigidbody && proxy.rigidbody->gameObject() != proxy.object) {
    side.bodyObject = proxy.rigidbody->gameObject();
  }
  side.velocity = proxy.velocityBeforeStep;
  return side;
}

// Needs a collider that has a proxy, which AddTriggerEvents checks first.
ContactEvent::Side ContactTracker::SideOf(Collider& collider) {
  for (const Part& part : collider.proxy()->parts) {
    if (part.collider == &collider) return SideOf(*collider.proxy(), part);
  }
  return {};
}

}  // namespace eng::physics_internal
