/*
 * Moves a component through its stages and calls its hooks on the way. Attach sets the first
 * stage, RunAwake runs Awake, SyncEnabledState calls OnEnable and queues the start with the
 * engine, RunStart runs Start, and RunDestroy ends it. Routines and delayed calls go to the
 * current engine with this component as their owner, while named operations sit in the component's
 * own table.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace eng {

Component::Component() = default;

Component::~Component() = default;

Transform& Component::transform() const {
  return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Engine* engine = Engine::CurrentOrNull();
  // During a build, or while Awake is pending, only the switch is stored; no hook may run before
  // Awake.
  if (engine && !engine->building() && !awakePending()) SyncEnabledState(false);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed() && gameObject_ && gameObject_->activeInHierarchy();
}

bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

bool Component::shouldUpdate() const {
  return stage_ == Stage::Started && enabled_ && gameObject_->activeInHierarchy();
}

void Component::Attach(SceneObject* owner, bool building) {
  gameObject_ = owner;
  stage_ = building ? Stage::AwakePending : Stage::Created;
}

void Component::RunAwake() {
  if (stage_ != Stage::Created) return;
  // The stage moves on before the hook, so a repeated call cannot run Awake twice.
  stage_ = Stage::Awake;
  Awake();
}

// Compares what should be on with onEnabled_, which records the last hook called, so OnEnable and
// OnDisable strictly alternate however often this runs.
void Component::SyncEnabledState(bool objectSwitchedOff) {
  if (destroyed()) return;
  bool shouldBeOn = awoken() && enabled_ && gameObject_->activeInHierarchy();
  if (shouldBeOn && !onEnabled_) {
    // Set before the hook: if OnEnable switches the component off, the nested call sees it as on
    // and runs OnDisable.
    onEnabled_ = true;
    OnEnable();
    // OnEnable may have switched it off again, or destroyed it.
    if (stage_ == Stage::Awake && onEnabled_) {
      // Only the Awake stage leads here, so switching off and on while queued adds no second
      // entry, and a started component never starts again.
      stage_ = Stage::StartQueued;
      Engine::Current().QueueStart(this);
    }
  } else if (!shouldBeOn && onEnabled_) {
    onEnabled_ = false;
    OnDisable();
  }
  // Switching the object off ends what the component had running.
  if (objectSwitchedOff) {
    StopAllRoutines();
    CancelInvoke();
  }
}

void Component::RunStart() {
  if (stage_ != Stage::StartQueued) return;
  // Switched off since it was queued: it queues again when switched back on.
  if (!isActiveAndEnabled()) {
    stage_ = Stage::Awake;
    return;
  }
  stage_ = Stage::Started;
  Start();
}

void Component::RunDestroy() {
  if (destroyed()) return;
  // Read before the stage changes, because awoken() is false from Destroying on. A component that
  // never had Awake gets no OnDestroy.
  const bool wasAwoken = awoken();
  // Set before the hooks, so that a nested RunDestroy or SyncEnabledState returns at once and
  // StartRoutine refuses new routines.
  stage_ = Stage::Destroying;
  if (onEnabled_) {
    onEnabled_ = false;
    OnDisable();
  }
  if (wasAwoken) OnDestroy();
  // Without an engine there are no routine or call lists to clear, and Engine::Current() is not
  // asked for one.
  if (Engine::CurrentOrNull()) {
    StopAllRoutines();
    CancelInvoke();
  }
}

void Component::StartRoutine(std::string name, Routine routine) {
  // Nothing would ever stop a routine started on a host past its destroy hooks.
  if (destroyed()) {
    Log::Warning(fmt::format("routine {} not started: {} is being destroyed", name,
                             gameObject_ ? gameObject_->name : "?"));
    return;
  }
  if (!gameObject_ || !gameObject_->activeInHierarchy()) {
    Log::Warning(fmt::format("routine {} not started: {} is inactive", name,
                             gameObject_ ? gameObject_->name : "?"));
    return;
  }
  Engine::Current().routines().Start(this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
  Engine::Current().routines().Stop(this, name);
}

void Component::StopAllRoutines() {
  Engine::Current().routines().StopAll(this);
}

bool Component::IsRoutineRunning(std::string_view name) const {
  return Engine::Current().routines().IsRunning(this, name);
}

void Component::Invoke(std::string name, float delay) {
  Engine::Current().invokes().Add(this, std::move(name), Time::time + std::max(0.0f, delay), 0.0f);
}

void Component::InvokeRepeating(std::string name, float delay, float rate) {
  // The floor of 0.0001 s keeps a zero or negative rate from becoming the 0 period that Invoke
  // passes.
  Engine::Current().invokes().Add(this, std::move(name), Time::time + std::max(0.0f, delay),
                                  std::max(rate, 1e-4f));
}

void Component::CancelInvoke() {
  Engine::Current().invokes().Cancel(this);
}

void Component::CancelInvoke(std::string_view name) {
  Engine::Current().invokes().Cancel(this, name);
}

bool Component::IsInvoking(std::string_view name) const {
  return Engine::Current().invokes().IsPending(this, name);
}

// Exposing a name again replaces its operation, so names stay unique and CallOperation can stop at
// the first match.
void Component::AddOperation(std::string name, Operation op) {
  for (auto& entry : operations_) {
    if (entry.first == name) {
      entry.second = std::move(op);
      return;
    }
  }
  operations_.emplace_back(std::move(name), std::move(op));
}

bool Component::HasOperation(std::string_view name) const {
  return std::any_of(operations_.begin(), operations_.end(),
                     [&](const auto& e) { return e.first == name; });
}

bool Component::CallOperation(std::string_view name, const MessageArg& arg) {
  for (auto& entry : operations_) {
    if (entry.first == name) {
      entry.second(arg);
      return true;
    }
  }
  return false;
}

void Component::ReportBadArgument(std::string_view name) const {
  Log::Error(fmt::format("{}: operation {} called with an argument of the wrong kind",
                         gameObject_ ? gameObject_->name : "?", name));
}

void Component::SendMessage(std::string_view name, const MessageArg& arg) const {
  gameObject_->SendMessage(name, arg);
}

}  // namespace eng
