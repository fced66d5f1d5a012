#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace eng {

// Finding and calling pointer handlers. Only components that are switched on
// (on active objects) take events.
class UiEvents {
 public:
  // The object itself, or its nearest ancestor, that has a handler of type H.
  template <class H>
  static SceneObject* FindHandler(SceneObject* start);
  template <class H>
  static bool HasHandler(const SceneObject* object);
  // Calls `call(handler)` on every handler of type H of the object; a handler
  // that switches another one off keeps it from being called.
  template <class H, class F>
  static bool Execute(SceneObject* target, F&& call);
};

template <class H>
bool UiEvents::HasHandler(const SceneObject* object) {
  if (!object || !object->isAlive()) return false;
  for (const auto& c : object->components()) {
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  }
  return false;
}

template <class H>
SceneObject* UiEvents::FindHandler(SceneObject* start) {
  for (SceneObject* o = start; o;) {
    if (HasHandler<H>(o)) return o;
    Transform* parent = o->transform().parent();
    o = parent ? parent->gameObject() : nullptr;
  }
  return nullptr;
}

template <class H, class F>
bool UiEvents::Execute(SceneObject* target, F&& call) {
  if (!target || !target->isAlive()) return false;
  std::vector<Ref<Component>> handlers;
  for (const auto& c : target->components()) {
    if (dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
  }
  bool called = false;
  for (const Ref<Component>& ref : handlers) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    call(*dynamic_cast<H*>(c));
    called = true;
  }
  return called;
}

}  // namespace eng
