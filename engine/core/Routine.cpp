#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineTask.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// The coroutine to run once the one being resumed has suspended. Set only by
// an awaiter just before its coroutine suspends, so the innermost Resume takes
// it: a routine started from inside another runs its whole chain first.
thread_local std::coroutine_handle<> handOver;
}  // namespace

void Routine::Resume(std::coroutine_handle<> h) {
  while (h) {
    h.resume();
    h = std::exchange(handOver, {});
  }
}

// A routine that threw does not hand control back to the one awaiting it:
// the scheduler ends the whole chain.
void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  const bool failed = h.promise().task && h.promise().task->failed;
  if (h.promise().parent && !failed) handOver = h.promise().parent;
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

void Routine::Awaiter::await_suspend(Handle parent) noexcept {
  child.promise().parent = parent;
  child.promise().task = parent.promise().task;
  handOver = child;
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
