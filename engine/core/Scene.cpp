/*
 * Owns the scene's objects and keeps unowned lists of their components, one per frame hook.
 * Destruction has two steps: DestroyNow runs the hooks and ends the lives, while Compact later
 * frees the memory and drops the list entries. Between the two, pointers to ended objects can
 * still be checked with isAlive, which the searches here do. DestroyAll takes both steps in a row.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace eng {

Scene::~Scene() {
  DestroyAll();
}

SceneObject* Scene::CreateObject(std::string name, Transform* parent) {
  // Held by pointer, so an object keeps its address while the vector grows.
  objects_.push_back(std::make_unique<SceneObject>(this, std::move(name)));
  SceneObject* object = objects_.back().get();
  if (parent) object->transform().SetParent(parent, false);
  return object;
}

// Returns a separate list, which lets DestroyAll walk it while teardown hooks add objects.
std::vector<SceneObject*> Scene::rootObjects() const {
  std::vector<SceneObject*> roots;
  for (const auto& o : objects_) {
    if (o->isAlive() && !o->transform().parent()) roots.push_back(o.get());
  }
  return roots;
}

// Inactive objects are not found. Among equal names the oldest wins, as objects_ stays in creation
// order.
SceneObject* Scene::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o->isAlive() && o->activeInHierarchy() && o->name == name) return o.get();
  }
  return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (o->isAlive() && o->activeInHierarchy() && o->tag == tag) return o.get();
  }
  return nullptr;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (const auto& o : objects_) {
    if (o->isAlive() && o->activeInHierarchy() && o->tag == tag) found.push_back(o.get());
  }
  return found;
}

// A component with several hooks goes into several lists, and Compact must filter each of them.
void Scene::RegisterComponent(Component* component) {
  components_.push_back(component);
  if (component->hasFrameHook(Component::kUpdateHook)) updaters_.push_back(component);
  if (component->hasFrameHook(Component::kLateUpdateHook)) lateUpdaters_.push_back(component);
  if (component->hasFrameHook(Component::kFixedUpdateHook)) fixedUpdaters_.push_back(component);
}

// Ended components stay in these lists until Compact, so a caller has to check isAlive.
const std::vector<Component*>& Scene::componentsWith(Component::FrameHook hook) const {
  switch (hook) {
    case Component::kUpdateHook:
      return updaters_;
    case Component::kLateUpdateHook:
      return lateUpdaters_;
    case Component::kFixedUpdateHook:
      return fixedUpdaters_;
    default:
      return components_;
  }
}

void Scene::DestroyNow(SceneObject* object) {
  // The stage check stops a hook that destroys its own object from starting a second teardown
  // inside the first.
  if (!object->isAlive() || object->stage_ == SceneObject::Stage::Destroying) return;
  std::vector<SceneObject*> ended;
  RunTreeTeardown(object, ended);
  object->transform().SetParent(nullptr, false);
  // Lives end only after the hooks of the whole tree have run, so no hook finds a fellow object
  // already ended by this call.
  for (SceneObject* o : ended) {
    for (const auto& c : o->components_) c->EndLife();
    o->EndLife();
  }
  needsCompact_ = true;
}

// Hooks may make objects under the dying tree, move others into it or add
// components to it: walk it again until a pass finds nothing new, so all of it
// ends together and nothing is left pointing at a freed parent. `ended` gets
// every object whose hooks ran, even one a hook then moved out of the tree.
void Scene::RunTreeTeardown(SceneObject* root, std::vector<SceneObject*>& ended) {
  std::vector<SceneObject*> tree;
  // If a hook in pass one creates a child, pass two tears the child down and pass three, finding
  // nothing, ends the loop.
  for (bool more = true; more;) {
    more = false;
    tree.clear();
    root->CollectSubtree(tree);
    for (SceneObject* o : tree) {
      if (o->stage_ != SceneObject::Stage::Destroying) {
        o->stage_ = SceneObject::Stage::Destroying;
        ended.push_back(o);
        more = true;
      }
      // By index, with the size read again each time: a hook may add components here and
      // reallocate the vector.
      for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->destroyed()) continue;
        more = true;
        c->RunDestroy();
      }
    }
  }
}

void Scene::DestroyNow(Component* component) {
  if (!component->isAlive() || component->destroyed()) return;
  component->RunDestroy();
  component->EndLife();
  // Tells Compact which owner to sweep, since the object itself lives on.
  componentsEnded_.push_back(component->gameObject());
  needsCompact_ = true;
}

void Scene::DestroyAll() {
  // A root already ended by an earlier root's hooks is still in memory, and DestroyNow returns at
  // once for it.
  for (SceneObject* root : rootObjects()) DestroyNow(root);
  Compact();
}

void Scene::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  const auto ended = [](Component* c) { return !c->isAlive(); };
  // The pointer lists go first: the test reads each component, which must not have been freed yet.
  std::erase_if(components_, ended);
  std::erase_if(updaters_, ended);
  std::erase_if(lateUpdaters_, ended);
  std::erase_if(fixedUpdaters_, ended);
  for (SceneObject* o : componentsEnded_) {
    // An owner that has ended too needs no sweep, as it is freed whole below. One listed twice is
    // merely swept again.
    if (o->isAlive()) o->SweepEndedComponents();
  }
  componentsEnded_.clear();
  std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return !o->isAlive(); });
}

}  // namespace eng
