/*
 * Keeps the Bullet world in line with the colliders, rigidbodies and transforms of the scene. Each
 * registered object has an entry with its components and the proxies built from them. A change to
 * a component dismantles the entry's proxies at once and marks it dirty; new ones are built by the
 * next sync, which also carries moved transforms into Bullet. For a step, SyncForStep brings in
 * outside changes, PrepareStep applies drag and notes velocities, and WriteBodiesToTransforms
 * takes the results back to the scene.
 */
#include "engine/physics/bullet/ProxyRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ProxyFactory.h"

namespace eng::physics_internal {

ProxyRegistry::ProxyRegistry(btDiscreteDynamicsWorld& world)
    : world_(world), matrixVersion_(LayerMask::matrixVersion()) {}

// Objects leave the world here, before the entries free them, so the world must outlive the
// registry.
ProxyRegistry::~ProxyRegistry() {
  for (auto& [object, entry] : entries_) Dismantle(entry);
}

void ProxyRegistry::Add(Collider* collider) {
  Entry& entry = EntryFor(collider->gameObject());
  collider->Link(nullptr);
  entry.colliders.push_back(collider);
  Invalidate(entry);
}

void ProxyRegistry::Remove(Collider* collider) {
  auto it = entries_.find(collider->gameObject());
  if (it == entries_.end()) return;
  Entry& entry = it->second;
  // Dismantled first, so no part points at the collider afterwards. An entry erased below may stay
  // listed in dirty_, where RebuildDirty passes over it.
  Invalidate(entry);
  std::erase(entry.colliders, collider);
  collider->Link(nullptr);
  EraseIfEmpty(collider->gameObject());
}

void ProxyRegistry::Changed(Collider* collider) {
  auto it = entries_.find(collider->gameObject());
  if (it != entries_.end()) Invalidate(it->second);
}

void ProxyRegistry::Add(Rigidbody* rigidbody) {
  SceneObject* object = rigidbody->gameObject();
  Entry& entry = EntryFor(object);
  if (entry.rigidbody && entry.rigidbody != rigidbody) {
    Log::Warning(
        fmt::format("{} has more than one Rigidbody; only the first moves it", object->name));
    return;
  }
  entry.rigidbody = rigidbody;
  rigidbody->Link(nullptr);
  // Colliders below now belong to this body.
  InvalidateSubtree(object);
}

void ProxyRegistry::Remove(Rigidbody* rigidbody) {
  SceneObject* object = rigidbody->gameObject();
  auto it = entries_.find(object);
  if (it == entries_.end() || it->second.rigidbody != rigidbody) return;
  InvalidateSubtree(object);
  // A collider moved out from under the body since the last sync is no longer in the subtree but
  // may still have a proxy that points at it.
  InvalidateAttachedTo(rigidbody);
  it->second.rigidbody = nullptr;
  rigidbody->Link(nullptr);
  EraseIfEmpty(object);
}

void ProxyRegistry::Changed(Rigidbody* rigidbody) {
  auto it = entries_.find(rigidbody->gameObject());
  if (it != entries_.end() && it->second.rigidbody == rigidbody) Invalidate(it->second);
}

void ProxyRegistry::Sync() {
  // A layer is a plain field, so setting one alone need not show up here; SyncForStep notices it,
  // as it checks each proxy.
  const bool unchanged = dirty_.empty() && matrixVersion_ == LayerMask::matrixVersion() &&
                         seenTransformChanges_ == Transform::changeCount();
  if (!unchanged) Follow(false);
}

void ProxyRegistry::SyncForStep() {
  Follow(true);
}

void ProxyRegistry::Follow(bool everyProxy) {
  seenTransformChanges_ = Transform::changeCount();
  RefreshPairsIfMatrixChanged();
  RebuildDirty();
  // Rebuilding replaces proxies, so the watches are remade after it; the old ones may point at
  // freed proxies.
  if (watchesStale_) RebuildWatches();
  std::vector<SceneObject*> reshaped;
  for (Watch& watch : watches_) {
    const std::uint32_t version = watch.transform->worldVersion();
    if (version == watch.version && !everyProxy) continue;
    watch.version = version;
    // Only collected here, because invalidating frees proxies that the remaining watches still
    // point at.
    if (!FollowTransform(*watch.proxy)) reshaped.push_back(watch.proxy->object);
  }
  if (reshaped.empty()) return;
  // A new parent or scale also affects colliders further down, in their size and in the body they
  // belong to.
  for (SceneObject* object : reshaped) InvalidateSubtree(object);
  RebuildDirty();
}

void ProxyRegistry::PrepareStep(float dt) {
  for (Proxy* proxy : proxies_) {
    btRigidBody* body = proxy->body();
    if (!body) continue;
    btVector3 v = body->getLinearVelocity();
    float drag = proxy->rigidbody->drag();
    if (proxy->isDynamic() && drag > 0.0f) {
      // Velocity 10 with drag 1 and dt 0.02 becomes 10 / 1.02, about 9.8. Dividing never reverses
      // the motion, however large drag * dt gets.
      v /= 1.0f + drag * dt;
      body->setLinearVelocity(v);
    }
    proxy->velocityBeforeStep = ToGlm(v);
  }
}

void ProxyRegistry::WriteBodiesToTransforms() {
  for (Proxy* proxy : proxies_) {
    if (proxy->isDynamic()) ProxyFactory::WriteToTransform(*proxy);
  }
}

void ProxyRegistry::RebuildWatches() {
  watches_.clear();
  for (Proxy* proxy : proxies_) {
    watches_.push_back({&proxy->object->transform(), proxy->syncedVersion, proxy});
  }
  watchesStale_ = false;
}

ProxyRegistry::Entry& ProxyRegistry::EntryFor(SceneObject* object) {
  Entry& entry = entries_[object];
  if (!entry.object) entry.object = object;
  return entry;
}

void ProxyRegistry::Invalidate(Entry& entry) {
  // Dismantled at once, so no proxy outlives a component it points at.
  Dismantle(entry);
  if (entry.dirty) return;
  entry.dirty = true;
  dirty_.push_back(entry.object);
}

void ProxyRegistry::InvalidateSubtree(SceneObject* object) {
  std::vector<SceneObject*> tree;
  object->CollectSubtree(tree);
  for (SceneObject* o : tree) {
    auto it = entries_.find(o);
    if (it != entries_.end()) Invalidate(it->second);
  }
}

void ProxyRegistry::InvalidateAttachedTo(const Rigidbody* rigidbody) {
  // Gathered first, because Invalidate erases from proxies_ and would upset a loop over it.
  std::vector<SceneObject*> attached;
  for (Proxy* proxy : proxies_) {
    if (proxy->rigidbody == rigidbody) attached.push_back(proxy->object);
  }
  for (SceneObject* o : attached) {
    auto it = entries_.find(o);
    if (it != entries_.end()) Invalidate(it->second);
  }
}

void ProxyRegistry::EraseIfEmpty(SceneObject* object) {
  auto it = entries_.find(object);
  if (it == entries_.end()) return;
  if (it->second.colliders.empty() && !it->second.rigidbody) entries_.erase(it);
}

void ProxyRegistry::Dismantle(Entry& entry) {
  for (auto& proxy : entry.proxies) {
    if (btRigidBody* body = proxy->body()) {
      // Read before the body goes, so the rebuilt one can start with the same velocities.
      proxy->rigidbody->KeepVelocities(ToGlm(body->getLinearVelocity()),
                                       ToGlm(body->getAngularVelocity()));
      proxy->rigidbody->Link(nullptr);
    }
    for (Part& part : proxy->parts) part.collider->Link(nullptr);
    // Bullet keeps raw pointers, so the object must leave the world before clear() frees it.
    RemoveFromWorld(*proxy);
    std::erase(proxies_, proxy.get());
    watchesStale_ = true;
  }
  entry.proxies.clear();
}

void ProxyRegistry::Build(Entry& entry) {
  SceneObject* object = entry.object.get();
  if (!object) return;
  std::vector<Collider*> colliders = entry.colliders;
  std::sort(colliders.begin(), colliders.end(), [](const Collider* a, const Collider* b) {
    return a->creationIndex() < b->creationIndex();
  });
  std::vector<Collider*> solids;
  std::vector<Collider*> triggers;
  for (Collider* c : colliders) (c->isTrigger() ? triggers : solids).push_back(c);
  // A body on the object itself takes its solids as one shape. Without one, each solid becomes a
  // static proxy of its own that still names the nearest body above, which keeps the two from
  // colliding.
  Rigidbody* above = entry.rigidbody ? entry.rigidbody : BodyAbove(object);
  if (entry.rigidbody) {
    entry.proxies.push_back(ProxyFactory::MakeBody(*object, *entry.rigidbody, solids));
    entry.rigidbody->Link(entry.proxies.back().get());
  } else {
    for (Collider* c : solids)
      entry.proxies.push_back(ProxyFactory::MakeLone(ProxyKind::Static, *c, above));
  }
  for (Collider* c : triggers)
    entry.proxies.push_back(ProxyFactory::MakeLone(ProxyKind::Trigger, *c, above));
  for (auto& proxy : entry.proxies) {
    for (Part& part : proxy->parts) part.collider->Link(proxy.get());
    AddToWorld(*proxy);
    proxies_.push_back(proxy.get());
    watchesStale_ = true;
  }
}

void ProxyRegistry::RebuildDirty() {
  while (!dirty_.empty()) {
    std::vector<Ref<SceneObject>> batch;
    batch.swap(dirty_);
    for (const Ref<SceneObject>& marked : batch) {
      SceneObject* object = marked.get();
      if (!object) continue;  // destroyed since: its proxies went with it
      auto it = entries_.find(object);
      // An object can be listed twice if its entry was erased and made again; the second time the
      // flag is already clear.
      if (it == entries_.end() || !it->second.dirty) continue;
      it->second.dirty = false;
      Dismantle(it->second);
      Build(it->second);
    }
  }
}

void ProxyRegistry::RefreshPairsIfMatrixChanged() {
  if (matrixVersion_ == LayerMask::matrixVersion()) return;
  matrixVersion_ = LayerMask::matrixVersion();
  // Refreshing makes Bullet drop the object's pairs and ask the filter again. Triggers are never
  // paired, so they have nothing to renew.
  for (Proxy* proxy : proxies_) {
    if (proxy->kind != ProxyKind::Trigger) world_.refreshBroadphaseProxy(proxy->bt.get());
  }
}

// Returns false when the proxy has to be rebuilt because its parent or scale changed; a mere move
// or layer change is handled in place.
bool ProxyRegistry::FollowTransform(Proxy& proxy) {
  const Transform& t = proxy.object->transform();
  if (t.worldVersion() == proxy.syncedVersion && proxy.object->layer == proxy.syncedLayer) {
    return true;
  }
  if (t.parent() != proxy.syncedParent) return false;
  if (t.lossyScale() != proxy.syncedScale) return false;
  if (proxy.object->layer != proxy.syncedLayer) {
    proxy.syncedLayer = proxy.object->layer;
    if (proxy.kind != ProxyKind::Trigger) world_.refreshBroadphaseProxy(proxy.bt.get());
  }
  proxy.syncedVersion = t.worldVersion();
  if (t.position() == proxy.syncedPosition && t.rotation() == proxy.syncedRotation) return true;
  // A kinematic body keeps its last placement so Bullet can tell its speed.
  ProxyFactory::PlaceAtTransform(proxy, !proxy.kinematic);
  // Without new bounds, queries made before the next step would look for the object at its old
  // place.
  world_.updateSingleAabb(proxy.bt.get());
  return true;
}

Rigidbody* ProxyRegistry::BodyAbove(const SceneObject* object) const {
  // Looks at entries and not at components, so a Rigidbody that is not registered is passed over.
  for (const Transform* t = object->transform().parent(); t; t = t->parent()) {
    auto it = entries_.find(t->gameObject());
    if (it != entries_.end() && it->second.rigidbody) return it->second.rigidbody;
  }
  return nullptr;
}

void ProxyRegistry::AddToWorld(Proxy& proxy) {
  if (btRigidBody* body = proxy.body()) {
    // One group and a full mask for everything leave the choice of pairs to PairFilter.
    world_.addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  } else {
    world_.addCollisionObject(proxy.bt.get(), btBroadphaseProxy::DefaultFilter,
                              btBroadphaseProxy::AllFilter);
  }
}

void ProxyRegistry::RemoveFromWorld(Proxy& proxy) {
  if (btRigidBody* body = proxy.body()) {
    // Called while the body is still alive and in the world.
    if (bodyLeaving_) bodyLeaving_(body);
    world_.removeRigidBody(body);
  } else {
    world_.removeCollisionObject(proxy.bt.get());
  }
}

}  // namespace eng::physics_internal
