/*
 * Keeps an object's active state in step with its parents and holds its components. A change of
 * the object's own flag or of its parent leads to HierarchyChanged, which recomputes the subtree
 * and then runs hooks where the result differs. Components that have ended stay in the list until
 * SweepEndedComponents, so loops over it have to skip them.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace eng {

SceneObject::SceneObject(Scene* scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  HierarchyChanged();
}

// Works in three passes: note the old states, refresh the whole subtree, then run hooks. Hooks
// therefore see a tree whose flags are already settled.
void SceneObject::HierarchyChanged() {
  Transform* parent = transform_.parent();
  bool parentActive = parent ? parent->gameObject()->activeInHierarchy() : true;
  std::vector<SceneObject*> tree;
  CollectSubtree(tree);
  std::vector<bool> was(tree.size());
  for (std::size_t i = 0; i < tree.size(); ++i) was[i] = tree[i]->activeInHierarchy_;
  RefreshActiveInHierarchy(parentActive);
  Engine* engine = Engine::CurrentOrNull();
  if (!engine || engine->building()) return;  // the build's end wakes what is active
  for (std::size_t i = 0; i < tree.size(); ++i) {
    SceneObject* o = tree[i];
    // Checked at the moment of the visit, because a hook run earlier in this loop may have ended
    // this object or switched it back.
    if (!o->isAlive() || was[i] == o->activeInHierarchy_) continue;
    bool switchedOff = !o->activeInHierarchy_;
    // By index: a hook may add components to its own object (those woke already).
    const std::size_t count = o->components_.size();
    for (std::size_t k = 0; k < count; ++k) {
      Component* c = o->components_[k].get();
      // Awake has to come before the component is told that it is enabled.
      if (!switchedOff) c->RunAwake();
      c->SyncEnabledState(switchedOff);
    }
  }
}

bool SceneObject::RefreshActiveInHierarchy(bool parentActive) {
  // The object's own flag is left alone: a child switched off by itself stays off when its parent
  // comes back on.
  activeInHierarchy_ = parentActive && activeSelf_;
  for (Transform* child : transform_.children()) {
    child->gameObject()->RefreshActiveInHierarchy(activeInHierarchy_);
  }
  return activeInHierarchy_;
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& out) {
  out.push_back(this);
  for (Transform* child : transform_.children()) child->gameObject()->CollectSubtree(out);
}

void SceneObject::AddComponentInstance(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  Engine& engine = Engine::Current();
  // Attached before the engine hears of it, so the component already knows its object by then.
  raw->Attach(this, engine.building());
  components_.push_back(std::move(component));
  engine.ComponentAdded(raw);
}

void SceneObject::SweepEndedComponents() {
  std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return !c->isAlive(); });
}

bool SceneObject::destroyRequested() const {
  // Starts at the object itself, so a request on it or on any ancestor counts.
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (t->gameObject()->stage_ != Stage::Alive) return true;
  }
  return false;
}

void SceneObject::SendMessage(std::string_view operation, const MessageArg& arg) const {
  // By index: an operation may add components to this object; they hear the next one.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i].get();
    if (!c->destroyed()) c->CallOperation(operation, arg);
  }
}

SceneObject* SceneObject::Find(std::string_view name) {
  return SceneManager::GetActiveScene().Find(name);
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  return SceneManager::GetActiveScene().FindWithTag(tag);
}

std::vector<SceneObject*> SceneObject::FindGameObjectsWithTag(std::string_view tag) {
  return SceneManager::GetActiveScene().FindAllWithTag(tag);
}

}  // namespace eng
