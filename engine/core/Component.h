#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class SceneObject;
class Transform;
class Collider;
struct Collision;

// A behaviour attached to a scene object. The engine calls the hooks below;
// each line says what already exists at that moment.
//
// Lifecycle: one stage per component (Stage below) and one per scene object;
// isAlive() is the one liveness check, Destroy() the one way to end either.
// Everything else that moves a component along (Attach, RunAwake, RunStart,
// RunDestroy, ...) belongs to the engine and is private to it.
//
// Walking lists that hooks may change. Hooks and callbacks may create,
// destroy, add, start, stop, subscribe and unsubscribe while the engine walks
// the very list they change (scene objects and components, an object's
// components, routines, delayed calls, event listeners, pending starts and
// destroys). Every such walk follows one pattern:
//  - walk by index (or by id), never by iterator or reference held across a
//    hook, and read the entry again after each hook: the list may have grown;
//  - an entry removed during a walk is only marked ended (stage, flag or
//    generation) and is skipped; it is erased at a known point when no walk
//    is running (the end of the frame, or the end of the outermost walk);
//  - an entry added during a walk waits for the next walk, unless the walk
//    exists to drain it (pending starts, the destroy pass, which must also end
//    what its own hooks put under a dying object).
class Component : public Object {
 public:
  Component();
  ~Component() override;

  // The object, and every component its builder added, exist with their fields
  // set; other objects of a loading scene may not have had their Awake yet.
  virtual void Awake() {}
  // After Awake, and again whenever the component and its object are switched on.
  virtual void OnEnable() {}
  // Once, before the first Update; every object of the loaded scene has had Awake.
  virtual void Start() {}
  // Every frame, after physics and input.
  virtual void Update() {}
  // Every frame, after animators have advanced.
  virtual void LateUpdate() {}
  // Every physics step, before the physics world steps; Time::deltaTime is the step.
  virtual void FixedUpdate() {}
  // When the component or its object is switched off, and before OnDestroy.
  virtual void OnDisable() {}
  // At the end of the frame Destroy was called in; the object still exists.
  // Objects made under it (or components added to it) now die with it.
  virtual void OnDestroy() {}

  // Physics callbacks, after the step that found the contact.
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}

  SceneObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // Timed routines hosted by this component.
  void StartRoutine(std::string name, Routine routine);
  void StartRoutine(Routine routine) { StartRoutine(std::string(), std::move(routine)); }
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  // Delayed calls of exposed operations, in game seconds.
  void Invoke(std::string name, float delay);
  void InvokeRepeating(std::string name, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

  // Named operations: one table serves messages, delayed calls and animation events.
  template <class C>
  void Expose(std::string name, void (C::*method)());
  template <class C, class A>
  void Expose(std::string name, void (C::*method)(A));
  bool HasOperation(std::string_view name) const;
  // Calls the operation if this component exposes it; false otherwise.
  bool CallOperation(std::string_view name, const MessageArg& arg = {});

  void SendMessage(std::string_view name, const MessageArg& arg = {}) const;

  // Where the component is in its life, for engine modules and tests.
  bool started() const { return stage_ == Stage::Started; }
  // Its destroy hooks have begun: nothing else will be called on it.
  bool destroyed() const { return stage_ >= Stage::Destroying; }
  bool shouldUpdate() const;

  // The frame hooks a class overrides. The frame walks only the components
  // whose class has the hook: most components of a big scene have none.
  enum FrameHook : std::uint8_t {
    kUpdateHook = 1,
    kLateUpdateHook = 2,
    kFixedUpdateHook = 4,
    kAllFrameHooks = kUpdateHook | kLateUpdateHook | kFixedUpdateHook,
  };
  template <class T>
  static constexpr std::uint8_t FrameHooksOf();
  bool hasFrameHook(FrameHook hook) const { return (frameHooks_ & hook) != 0; }

 private:
  friend class Engine;
  friend class Scene;
  friend class SceneObject;

  enum class Stage : std::uint8_t {
    Created,       // attached; Awake runs as soon as its object is active
    AwakePending,  // made inside a build: Awake waits for the build's end
    Awake,         // Awake ran; Start waits for it to be switched on
    StartQueued,   // switched on: Start runs at the next start pass
    Started,       // Update and the other frame hooks run while it is on
    Destroying,    // OnDisable and OnDestroy run; then its life ends
  };

  using Operation = std::function<void(const MessageArg&)>;
  template <class A>
  static bool Convert(const MessageArg& arg, std::decay_t<A>& out);
  void AddOperation(std::string name, Operation op);
  void ReportBadArgument(std::string_view name) const;

  void Attach(SceneObject* owner, bool building);
  void RunAwake();
  void SyncEnabledState(bool objectSwitchedOff);
  void RunStart();
  void RunDestroy();
  bool awoken() const { return stage_ >= Stage::Awake && stage_ <= Stage::Started; }
  bool awakePending() const { return stage_ == Stage::AwakePending; }
  void EndAwakeWait() {
    if (stage_ == Stage::AwakePending) stage_ = Stage::Created;
  }

  SceneObject* gameObject_ = nullptr;
  std::vector<std::pair<std::string, Operation>> operations_;
  Stage stage_ = Stage::Created;
  std::uint8_t frameHooks_ = kAllFrameHooks;  // narrowed when the class is known
  bool enabled_ = true;                       // the component's own switch
  bool onEnabled_ = false;                    // OnEnable ran and OnDisable has not yet
};

// `&T::Update` names Component's own hook unless some class down to T declares one.
template <class T>
constexpr std::uint8_t Component::FrameHooksOf() {
  using Hook = void (Component::*)();
  std::uint8_t hooks = 0;
  if (!std::is_same_v<decltype(&T::Update), Hook>) hooks |= kUpdateHook;
  if (!std::is_same_v<decltype(&T::LateUpdate), Hook>) hooks |= kLateUpdateHook;
  if (!std::is_same_v<decltype(&T::FixedUpdate), Hook>) hooks |= kFixedUpdateHook;
  return hooks;
}

template <class C>
void Component::Expose(std::string name, void (C::*method)()) {
  C* self = static_cast<C*>(this);
  AddOperation(std::move(name), [self, method](const MessageArg&) { (self->*method)(); });
}

template <class C, class A>
void Component::Expose(std::string name, void (C::*method)(A)) {
  C* self = static_cast<C*>(this);
  std::string opName = name;
  AddOperation(std::move(name), [self, method, opName](const MessageArg& arg) {
    std::decay_t<A> value{};
    if (!Convert<A>(arg, value)) {
      self->ReportBadArgument(opName);
      return;
    }
    (self->*method)(value);
  });
}

template <class A>
bool Component::Convert(const MessageArg& arg, std::decay_t<A>& out) {
  using V = std::decay_t<A>;
  if constexpr (std::is_same_v<V, float>) {
    if (auto* f = std::get_if<float>(&arg)) return out = *f, true;
    if (auto* i = std::get_if<int>(&arg)) return out = static_cast<float>(*i), true;
    return false;
  } else if constexpr (std::is_same_v<V, int>) {
    if (auto* i = std::get_if<int>(&arg)) return out = *i, true;
    return false;
  } else if constexpr (std::is_same_v<V, std::string>) {
    if (auto* s = std::get_if<std::string>(&arg)) return out = *s, true;
    return false;
  } else if constexpr (std::is_same_v<V, SceneObject*>) {
    if (auto* o = std::get_if<SceneObject*>(&arg)) return out = *o, true;
    if (std::holds_alternative<std::monostate>(arg)) return out = nullptr, true;
    return false;
  } else {
    static_assert(sizeof(V) == 0, "operations take a scene object, string, float or int");
  }
}

}  // namespace eng

// Component's templates that need SceneObject are defined at the end of it.
#include "engine/core/SceneObject.h"
