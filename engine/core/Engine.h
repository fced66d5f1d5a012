#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"

namespace eng {

class Component;
class Scene;
class SceneObject;

// Owns the running scene and everything that is resumed between frames, and
// runs one frame at a time (Frame). A single engine exists at a time.
class Engine {
 public:
  // The most physics steps one frame runs: half a second of game time at the
  // default step, past what a stalled frame (a third of a second) needs.
  static constexpr int kMostPhysicsStepsPerFrame = 25;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull() { return current_; }

  // One frame of `realDeltaTime` real seconds, in the engine's fixed order.
  void Frame(float realDeltaTime);

  Scene& activeScene() { return *scene_; }
  RoutineScheduler& routines() { return routines_; }
  InvokeScheduler& invokes() { return invokes_; }

  template <class T, class... Args>
  T& AddSystem(Args&&... args);
  template <class T>
  T* GetSystem() const;
  // Called each physics step after the systems stepped; tests and tools use it.
  void SetPhysicsStepHook(std::function<void(float)> hook) { physicsHook_ = std::move(hook); }

  // Scene loads, as requested by SceneManager.
  void RequestLoad(std::string name, int framesToWait, std::shared_ptr<AsyncOperation> op);
  // Unloads the active scene and builds the named one at once (start-up, tests).
  bool LoadSceneNow(const std::string& name);

  // Object building: Awake is held back until the outermost build ends, so a
  // builder can set fields first.
  void BeginBuild();
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

 private:
  friend class Component;
  friend class SceneObject;
  friend void Destroy(SceneObject* object, float delay);
  friend void Destroy(Component* component, float delay);

  // Lifecycle bookkeeping of scene objects and components.
  void ComponentAdded(Component* component);
  void QueueStart(Component* component);
  void QueueDestroy(SceneObject* object, float delay = 0.0f);
  void QueueDestroy(Component* component, float delay = 0.0f);
  void RunPendingStarts();
  void ProcessDestroyQueue();

  void AdvanceTime(float realDeltaTime);
  void CompletePendingLoad();
  void RunPhysicsSteps();
  void UnloadActiveScene();
  void BuildScene(const std::string& name);
  void RunDelayedDestroys();
  template <class F>
  void ForEachUpdatable(Component::FrameHook hook, F&& call);

  struct PendingLoad {
    std::string name;
    int framesToWait = 0;
    std::shared_ptr<AsyncOperation> op;
  };
  struct DelayedDestroy {
    Ref<Object> target;
    bool isComponent;
    double due;
  };

  static inline Engine* current_ = nullptr;

  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<std::type_index> systemTypes_;
  std::function<void(float)> physicsHook_;
  RoutineScheduler routines_;
  InvokeScheduler invokes_;
  std::unique_ptr<PendingLoad> pendingLoad_;
  std::vector<Component*> pendingAwake_;
  std::size_t buildStart_ = 0;  // where the outermost build's components begin in pendingAwake_
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<SceneObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<DelayedDestroy> delayedDestroys_;
  double physicsAccumulator_ = 0.0;
  bool droppedTimeLogged_ = false;  // game time a frame could not step was said once
  int buildDepth_ = 0;
};

template <class T, class... Args>
T& Engine::AddSystem(Args&&... args) {
  auto system = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *system;
  systems_.push_back(std::move(system));
  systemTypes_.emplace_back(typeid(T));
  return ref;
}

template <class T>
T* Engine::GetSystem() const {
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    if (systemTypes_[i] == std::type_index(typeid(T))) return static_cast<T*>(systems_[i].get());
  }
  for (const auto& s : systems_) {
    if (T* t = dynamic_cast<T*>(s.get())) return t;
  }
  return nullptr;
}

}  // namespace eng
