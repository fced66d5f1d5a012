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
    if (!o->isAlive() || was[i] == o->activeInHierarchy_) continue;
    bool switchedOff = !o->activeInHierarchy_;
    // Copy: a hook may add components to its own object.
    std::vector<Component*> comps;
    for (const auto& c : o->components_) comps.push_back(c.get());
    for (Component* c : comps) {
      if (!switchedOff && !c->awoken() && !c->awakePending()) c->RunAwake();
      c->SyncEnabledState(switchedOff);
    }
  }
}

bool SceneObject::RefreshActiveInHierarchy(bool parentActive) {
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
  raw->Attach(this);
  components_.push_back(std::move(component));
  Engine::Current().ComponentAdded(raw);
}

std::unique_ptr<Component> SceneObject::RemoveComponentInstance(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [component](const auto& c) { return c.get() == component; });
  if (it == components_.end()) return nullptr;
  std::unique_ptr<Component> owned = std::move(*it);
  components_.erase(it);
  return owned;
}

void SceneObject::MarkDestroyRequested() {
  destroyRequested_ = true;
  for (Transform* child : transform_.children()) child->gameObject()->MarkDestroyRequested();
}

void SceneObject::SendMessage(std::string_view operation, const MessageArg& arg) const {
  std::vector<Component*> comps;
  for (const auto& c : components_) comps.push_back(c.get());
  for (Component* c : comps) {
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
