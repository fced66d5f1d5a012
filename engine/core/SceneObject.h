#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

// An entity of a scene: name, tag, layer, active flag, transform and components.
// Made only by a Scene (Scene::CreateObject, Instantiate); owned by it.
class SceneObject : public Object {
 public:
  SceneObject(Scene* scene, std::string name);
  ~SceneObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named operation on every component that exposes it; none need to.
  void SendMessage(std::string_view operation, const MessageArg& arg = {}) const;

  // Active objects of the active scene.
  static SceneObject* Find(std::string_view name);
  static SceneObject* FindWithTag(std::string_view tag);
  static std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);

  // Destroy was called on it or on an object above it, and the end of the
  // frame has not come yet.
  bool destroyRequested() const;
  void CollectSubtree(std::vector<SceneObject*>& out);

 private:
  friend class Engine;
  friend class Scene;
  friend class Transform;

  enum class Stage : std::uint8_t {
    Alive,
    DestroyQueued,  // Destroy was called on it; the destroy pass ends it
    Destroying,     // its tree's destroy hooks are running
  };

  void HierarchyChanged();
  void AddComponentInstance(std::unique_ptr<Component> component);
  void SweepEndedComponents();
  bool RefreshActiveInHierarchy(bool parentActive);

  Scene* scene_;
  Transform transform_{this};
  std::vector<std::unique_ptr<Component>> components_;  // ended ones stay until the frame's end
  Stage stage_ = Stage::Alive;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
};

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  raw->frameHooks_ = Component::FrameHooksOf<T>();
  AddComponentInstance(std::move(component));
  return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->destroyed()) continue;
    if (T* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->destroyed()) continue;
    if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.children()) {
    if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_.children()) {
    for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace eng
