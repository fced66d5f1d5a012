#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace eng {

Component::Component() = default;

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Engine* engine = Engine::CurrentOrNull();
  if (engine && !engine->building() && !awakePending_) SyncEnabledState(false);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

bool Component::shouldUpdate() const {
  return started_ && enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

void Component::RunAwake() {
  if (awoken_ || destroyed_) return;
  awoken_ = true;
  Awake();
}

void Component::SyncEnabledState(bool objectSwitchedOff) {
  if (destroyed_) return;
  bool shouldBeOn = awoken_ && enabled_ && gameObject_->activeInHierarchy();
  if (shouldBeOn && !onEnabled_) {
    onEnabled_ = true;
    OnEnable();
    if (!started_ && !startQueued_ && onEnabled_) {
      startQueued_ = true;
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
  startQueued_ = false;
  if (started_ || !isActiveAndEnabled()) return;
  started_ = true;
  Start();
}

void Component::RunDestroy() {
  if (destroyed_) return;
  if (onEnabled_) {
    onEnabled_ = false;
    OnDisable();
  }
  if (awoken_) OnDestroy();
  destroyed_ = true;
  if (Engine::CurrentOrNull()) {
    StopAllRoutines();
    CancelInvoke();
  }
}

void Component::StartRoutine(std::string name, Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
    Log::Warning(fmt::format("routine {} not started: {} is inactive", name,
                             gameObject_ ? gameObject_->name : "?"));
    return;
  }
  Engine::Current().routines().Start(this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) { Engine::Current().routines().Stop(this, name); }

void Component::StopAllRoutines() { Engine::Current().routines().StopAll(this); }

bool Component::IsRoutineRunning(std::string_view name) const {
  return Engine::Current().routines().IsRunning(this, name);
}

void Component::Invoke(std::string name, float delay) {
  Engine::Current().invokes().Add(this, std::move(name), Time::time + std::max(0.0f, delay), 0.0f);
}

void Component::InvokeRepeating(std::string name, float delay, float rate) {
  Engine::Current().invokes().Add(this, std::move(name), Time::time + std::max(0.0f, delay),
                                  std::max(rate, 1e-4f));
}

void Component::CancelInvoke() { Engine::Current().invokes().Cancel(this); }

void Component::CancelInvoke(std::string_view name) { Engine::Current().invokes().Cancel(this, name); }

bool Component::IsInvoking(std::string_view name) const {
  return Engine::Current().invokes().IsPending(this, name);
}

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
