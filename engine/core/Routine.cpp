#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineTask.h"
#include "engine/core/Time.h"

namespace eng {

// A routine that threw does not hand control back to the one awaiting it:
// the scheduler ends the whole chain.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  const bool failed = h.promise().task && h.promise().task->failed;
  if (h.promise().parent && !failed) return h.promise().parent;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  if (task) task->failed = true;
  const char* routineName = task ? task->name.c_str() : "?";
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(fmt::format("routine {} ended by an exception: {}", routineName, e.what()));
  } catch (...) {
    Log::Error(fmt::format("routine {} ended by an unknown exception", routineName));
  }
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  child.promise().parent = parent;
  child.promise().task = parent.promise().task;
  return child;
}

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
  RoutineTask* task = h.promise().task;
  if (!task) return;
  task->leaf = h;
  task->wait = kind;
  task->waitFrame = Time::frameCount;
  task->waitStep = Time::physicsStepCount;
  if (kind == RoutineWait::Seconds) task->wakeTime = Time::time + seconds;
  if (kind == RoutineWait::RealSeconds) task->wakeTime = Time::realtimeSinceStartup + seconds;
}

}  // namespace eng
