#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Ref.h"
#include "engine/physics/bullet/Proxy.h"

namespace eng::physics_internal {

// The enabled colliders and bodies by object, and the Bullet objects made of
// them. Changes only mark an object; its proxies are rebuilt at the next Sync,
// so a builder may add a collider and then the body in any order.
class ProxyRegistry {
 public:
  explicit ProxyRegistry(btDiscreteDynamicsWorld& world);
  ~ProxyRegistry();
  ProxyRegistry(const ProxyRegistry&) = delete;
  ProxyRegistry& operator=(const ProxyRegistry&) = delete;

  void Add(Collider* collider);
  void Remove(Collider* collider);
  void Changed(Collider* collider);
  void Add(Rigidbody* rigidbody);
  void Remove(Rigidbody* rigidbody);
  void Changed(Rigidbody* rigidbody);

  // Builds what changed, then moves proxies whose transforms game code moved;
  // returns at once when nothing was changed or moved since the last time.
  void Sync();
  // The same, always looking at every proxy: layers changed by game code
  // reach the pairs of the next step.
  void SyncForStep();
  // Applies drag and notes each body's velocity going into the step.
  void PrepareStep(float dt);
  void WriteBodiesToTransforms();

  // Called with each body just before it leaves the Bullet world.
  void SetBodyLeavingHook(std::function<void(btRigidBody*)> hook) {
    bodyLeaving_ = std::move(hook);
  }

  // In the order they went into the Bullet world.
  const std::vector<Proxy*>& proxies() const { return proxies_; }

 private:
  struct Entry {
    Ref<SceneObject> object;
    Rigidbody* rigidbody = nullptr;
    std::vector<Collider*> colliders;
    std::vector<std::unique_ptr<Proxy>> proxies;
    bool dirty = false;
  };

  // A proxy's transform and the world version it had when last looked at,
  // kept side by side so that finding what moved reads little memory.
  struct Watch {
    const Transform* transform;
    std::uint32_t version;
    Proxy* proxy;
  };

  // Looks at every proxy whose transform moved (with everyProxy, at all).
  void Follow(bool everyProxy);
  void RebuildWatches();
  Entry& EntryFor(SceneObject* object);
  void Invalidate(Entry& entry);
  void InvalidateSubtree(SceneObject* object);
  void InvalidateAttachedTo(const Rigidbody* rigidbody);
  void EraseIfEmpty(SceneObject* object);
  void Dismantle(Entry& entry);
  void Build(Entry& entry);
  void RebuildDirty();
  void RefreshPairsIfMatrixChanged();
  // False when the object's scale or parent changed: the proxy must be rebuilt.
  bool FollowTransform(Proxy& proxy);
  Rigidbody* BodyAbove(const SceneObject* object) const;
  void AddToWorld(Proxy& proxy);
  void RemoveFromWorld(Proxy& proxy);

  btDiscreteDynamicsWorld& world_;
  std::unordered_map<SceneObject*, Entry> entries_;  // lookups only; never iterated for order
  // Refs, not addresses: an object made where a destroyed one lived must not
  // take the dead one's turn, or the order bodies enter the world (and so the
  // order Bullet solves their contacts in) would follow the memory allocator.
  std::vector<Ref<SceneObject>> dirty_;
  std::vector<Proxy*> proxies_;
  std::vector<Watch> watches_;  // of proxies_, made again after it changes
  bool watchesStale_ = true;
  int matrixVersion_;
  std::uint64_t seenTransformChanges_ = 0;
  std::function<void(btRigidBody*)> bodyLeaving_;
};

}  // namespace eng::physics_internal
