#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace eng {

// The objects of one loaded scene, in creation order, and its components in
// the order they were added (the order the frame calls them in).
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }

  SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
  std::vector<SceneObject*> rootObjects() const;
  const std::vector<Component*>& components() const { return components_; }
  // The components whose class has the hook, in the same order.
  const std::vector<Component*>& componentsWith(Component::FrameHook hook) const;

  SceneObject* Find(std::string_view name) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

 private:
  friend class Engine;
  friend class SceneObject;

  void RegisterComponent(Component* component);
  // Runs OnDisable/OnDestroy on the object's tree, then ends every life in it;
  // the memory goes at the next Compact.
  void DestroyNow(SceneObject* object);
  void DestroyNow(Component* component);
  void DestroyAll();
  void Compact();
  void RunTreeTeardown(SceneObject* root, std::vector<SceneObject*>& ended);

  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<Component*> fixedUpdaters_;
  std::vector<SceneObject*> componentsEnded_;  // objects that lost a component this frame
  bool needsCompact_ = false;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (Component* c : components_) {
    if (c->destroyed()) continue;
    if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
    if (T* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (Component* c : components_) {
    if (c->destroyed()) continue;
    if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
    if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}

}  // namespace eng
