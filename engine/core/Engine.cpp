#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
constexpr double kStepEpsilon = 1e-7;
// A hold that ends within this of a frame's end takes the whole frame, so a
// hold of n frames' length never leaves a sliver of game time behind.
constexpr float kHoldEpsilon = 1e-5f;

// The part of a frame's real time a hit-stop takes.
float TakeHold(float real) {
  if (Time::holdRemaining <= 0.0f) return 0.0f;
  const float held = Time::holdRemaining + kHoldEpsilon >= real ? real : Time::holdRemaining;
  Time::holdRemaining =
      Time::holdRemaining + kHoldEpsilon >= real ? Time::holdRemaining - real : 0.0f;
  if (Time::holdRemaining < kHoldEpsilon) Time::holdRemaining = 0.0f;
  Time::heldTime += held;
  return held;
}
}  // namespace

Engine::Engine() : scene_(std::make_unique<Scene>("")) {
  // Everything reaches the engine through Current(): a second one would take
  // over the first one's objects. Checked in every build, not only with asserts.
  if (current_ != nullptr) {
    std::fputs(
        "eng::Engine: a second eng::Engine was made while one exists; destroy the first "
        "(or reset the unique_ptr holding it) before making another\n",
        stderr);
    std::abort();
  }
  current_ = this;
}

Engine::~Engine() {
  UnloadActiveScene();
  routines_.StopEverything();
  systems_.clear();
  scene_.reset();
  current_ = nullptr;
}

Engine& Engine::Current() {
  assert(current_ != nullptr && "create an eng::Engine before using scenes or components");
  return *current_;
}

void Engine::Frame(float realDeltaTime) {
  AdvanceTime(realDeltaTime);
  CompletePendingLoad();
  RunPendingStarts();
  RunPhysicsSteps();
  for (auto& s : systems_) s->DeliverInput();
  ForEachUpdatable(Component::kUpdateHook, [](Component* c) { c->Update(); });
  invokes_.RunDue(Time::time);
  RunDelayedDestroys();
  routines_.ResumeFrameAndTimedWaits();
  for (auto& s : systems_) s->Animate(Time::deltaTime);
  ForEachUpdatable(Component::kLateUpdateHook, [](Component* c) { c->LateUpdate(); });
  for (auto& s : systems_) s->Present(Time::deltaTime);
  ProcessDestroyQueue();
  Prefs::SaveIfDue();
}

void Engine::AdvanceTime(float realDeltaTime) {
  float real = std::max(0.0f, realDeltaTime);
  Time::unscaledDeltaTime = real;
  Time::unscaledTime += real;
  Time::realtimeSinceStartup += real;
  const float running = real - TakeHold(real);
  Time::deltaTime = std::min(running, Time::maximumDeltaTime) * std::max(0.0f, Time::timeScale);
  // A huge time scale would ask for more physics steps than a frame can run,
  // and the next frame for more still: the frame keeps what its steps cover.
  const float most = kMostPhysicsStepsPerFrame * Time::fixedDeltaTime;
  if (Time::deltaTime > most) {
    if (!droppedTimeLogged_) {
      Log::Warning(fmt::format(
          "frame: {:g} s of game time in one frame (time scale {:g}) needs more than {} physics "
          "steps; frames keep {:g} s and drop the rest",
          Time::deltaTime, Time::timeScale, kMostPhysicsStepsPerFrame, most));
      droppedTimeLogged_ = true;
    }
    Time::deltaTime = most;
  }
  Time::time += Time::deltaTime;
  ++Time::frameCount;
}

void Engine::RunPhysicsSteps() {
  if (Time::timeScale <= 0.0f) return;
  physicsAccumulator_ += Time::deltaTime;
  const float frameDelta = Time::deltaTime;
  while (physicsAccumulator_ + kStepEpsilon >= Time::fixedDeltaTime) {
    physicsAccumulator_ -= Time::fixedDeltaTime;
    Time::deltaTime = Time::fixedDeltaTime;
    Time::fixedTime += Time::fixedDeltaTime;
    ForEachUpdatable(Component::kFixedUpdateHook, [](Component* c) { c->FixedUpdate(); });
    for (auto& s : systems_) s->PhysicsStep(Time::fixedDeltaTime);
    if (physicsHook_) physicsHook_(Time::fixedDeltaTime);
    ++Time::physicsStepCount;
    routines_.ResumeAfterPhysicsStep();
  }
  physicsAccumulator_ = std::max(0.0, physicsAccumulator_);
  Time::deltaTime = frameDelta;
}

template <class F>
void Engine::ForEachUpdatable(Component::FrameHook hook, F&& call) {
  // Components added while iterating wait for the next frame (they have not started).
  const auto& list = scene_->componentsWith(hook);
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count && i < list.size(); ++i) {
    Component* c = list[i];
    if (c->shouldUpdate()) call(c);
  }
}

void Engine::RequestLoad(std::string name, int framesToWait, std::shared_ptr<AsyncOperation> op) {
  if (!SceneManager::IsRegistered(name)) {
    Log::Error(fmt::format("scene not found: {}", name));
    return;
  }
  pendingLoad_ = std::make_unique<PendingLoad>(PendingLoad{std::move(name), framesToWait, op});
}

void Engine::CompletePendingLoad() {
  if (!pendingLoad_) return;
  if (pendingLoad_->framesToWait > 0) {
    --pendingLoad_->framesToWait;
    if (pendingLoad_->op) pendingLoad_->op->progress = 0.9f;
    return;
  }
  auto load = std::move(pendingLoad_);
  LoadSceneNow(load->name);
  if (load->op) {
    load->op->progress = 1.0f;
    load->op->isDone = true;
  }
}

bool Engine::LoadSceneNow(const std::string& name) {
  if (!SceneManager::IsRegistered(name)) {
    Log::Error(fmt::format("scene not found: {}", name));
    return false;
  }
  Prefs::SaveSoon();
  UnloadActiveScene();
  BuildScene(name);
  return true;
}

void Engine::UnloadActiveScene() {
  for (auto& s : systems_) s->SceneUnloading();
  scene_->DestroyAll();
  destroyObjects_.clear();
  destroyComponents_.clear();
  delayedDestroys_.clear();
  pendingStarts_.clear();
  pendingAwake_.clear();
  physicsAccumulator_ = 0.0;
}

void Engine::BuildScene(const std::string& name) {
  scene_ = std::make_unique<Scene>(name);
  const SceneManager::Builder* builder = SceneManager::Find(name);
  BeginBuild();
  (*builder)(*scene_);
  EndBuild();
}

void Engine::BeginBuild() {
  if (buildDepth_++ == 0) buildStart_ = pendingAwake_.size();
}

void Engine::EndBuild() {
  if (--buildDepth_ > 0) return;
  // Awake (and OnEnable) for everything the build made, in the order it was
  // added. By index: an Awake may run a build of its own, which appends its
  // components and wakes and removes them before this walk goes on.
  const std::size_t first = buildStart_;
  const std::size_t end = pendingAwake_.size();
  for (std::size_t i = first; i < end; ++i) pendingAwake_[i]->EndAwakeWait();
  for (std::size_t i = first; i < end; ++i) {
    Component* c = pendingAwake_[i];
    if (c->destroyed() || !c->gameObject()->activeInHierarchy()) continue;
    c->RunAwake();
    c->SyncEnabledState(false);
  }
  pendingAwake_.resize(first);
  buildStart_ = 0;
}

void Engine::ComponentAdded(Component* component) {
  component->gameObject()->scene()->RegisterComponent(component);
  if (building()) {
    pendingAwake_.push_back(component);
    return;
  }
  if (!component->gameObject()->activeInHierarchy()) return;
  component->RunAwake();
  component->SyncEnabledState(false);
}

void Engine::QueueStart(Component* component) {
  pendingStarts_.emplace_back(component);
}

void Engine::RunPendingStarts() {
  // By index, re-reading the size: Starts may create objects whose Start also
  // belongs before the first Update.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    if (Component* c = pendingStarts_[i].get()) c->RunStart();
  }
  pendingStarts_.clear();
}

void Engine::QueueDestroy(SceneObject* object, float delay) {
  if (!object || !object->isAlive() || object->stage_ != SceneObject::Stage::Alive) return;
  if (delay > 0.0f) {
    delayedDestroys_.push_back({Ref<Object>(object), false, Time::time + delay});
    return;
  }
  object->stage_ = SceneObject::Stage::DestroyQueued;
  destroyObjects_.emplace_back(object);
}

void Engine::QueueDestroy(Component* component, float delay) {
  if (!component || !component->isAlive() || component->destroyed()) return;
  if (delay > 0.0f) {
    delayedDestroys_.push_back({Ref<Object>(component), true, Time::time + delay});
    return;
  }
  // Asked twice, it is queued twice; the pass ends it once.
  destroyComponents_.emplace_back(component);
}

void Engine::RunDelayedDestroys() {
  std::vector<DelayedDestroy> due;
  std::erase_if(delayedDestroys_, [&](DelayedDestroy& d) {
    if (d.due > Time::time + 1e-9) return false;
    due.push_back(d);
    return true;
  });
  for (DelayedDestroy& d : due) {
    Object* target = d.target.get();
    if (!target) continue;
    if (d.isComponent) {
      QueueDestroy(static_cast<Component*>(target));
    } else {
      QueueDestroy(static_cast<SceneObject*>(target));
    }
  }
}

void Engine::ProcessDestroyQueue() {
  // By index, re-reading the sizes: OnDestroy may destroy more, and those go
  // in the same pass. Refs are copied out: the queues may grow meanwhile.
  std::size_t nextComponent = 0;
  std::size_t nextObject = 0;
  while (nextComponent < destroyComponents_.size() || nextObject < destroyObjects_.size()) {
    while (nextComponent < destroyComponents_.size()) {
      const Ref<Component> ref = destroyComponents_[nextComponent++];
      if (Component* c = ref.get()) c->gameObject()->scene()->DestroyNow(c);
    }
    while (nextObject < destroyObjects_.size()) {
      const Ref<SceneObject> ref = destroyObjects_[nextObject++];
      if (SceneObject* o = ref.get()) o->scene()->DestroyNow(o);
    }
  }
  destroyComponents_.clear();
  destroyObjects_.clear();
  scene_->Compact();
}

}  // namespace eng
