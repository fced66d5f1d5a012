#include "engine/core/Scene.h"

#include <algorithm>

namespace eng {

Scene::~Scene() { DestroyAll(); }

SceneObject* Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<SceneObject>(this, std::move(name)));
  SceneObject* object = objects_.back().get();
  if (parent) object->transform().SetParent(parent, false);
  return object;
}

std::vector<SceneObject*> Scene::rootObjects() const {
  std::vector<SceneObject*> roots;
  for (const auto& o : objects_) {
    if (o->isAlive() && !o->transform().parent()) roots.push_back(o.get());
  }
  return roots;
}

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

void Scene::DestroyNow(SceneObject* object) {
  if (!object->isAlive()) return;
  std::vector<SceneObject*> tree;
  object->CollectSubtree(tree);
  for (SceneObject* o : tree) {
    for (const auto& c : o->components()) c->RunDestroy();
  }
  object->transform().SetParent(nullptr, false);
  for (SceneObject* o : tree) {
    for (const auto& c : o->components()) c->Release();
    o->Release();
  }
  needsCompact_ = true;
}

void Scene::DestroyNow(Component* component) {
  if (!component->isAlive() || component->destroyed()) return;
  component->RunDestroy();
  component->Release();
  released_.push_back(component->gameObject()->RemoveComponentInstance(component));
  needsCompact_ = true;
}

void Scene::DestroyAll() {
  for (SceneObject* root : rootObjects()) DestroyNow(root);
  Compact();
}

void Scene::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  std::erase_if(components_, [](Component* c) { return !c->isAlive(); });
  std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return !o->isAlive(); });
  released_.clear();
}

}  // namespace eng
