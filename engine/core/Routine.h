#pragma once

#include <utility>

#include "engine/core/CoroutineHeader.h"

namespace eng {

struct RoutineTask;

// A timed routine: a C++20 coroutine hosted by a component and resumed by the
// engine. Inside one: co_await Seconds(t), RealSeconds(t), NextFrame(),
// NextPhysicsStep(), or another Routine (which runs to its end first).
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::coroutine_handle<> parent;  // the routine awaiting this one, if nested
    RoutineTask* task = nullptr;     // the scheduled routine this frame belongs to
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Destroy(); }

  // Resumes a coroutine and then each one it hands over to: an awaited
  // routine when it starts, the awaiting one when it ends. The hand-over goes
  // through here rather than through a tail call (which the web's older
  // browsers lack), so a chain of any length runs on a flat stack.
  static void Resume(std::coroutine_handle<> h);

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  // Awaiting a routine runs it inside the awaiting one's schedule.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }

 private:
  // Cleared first: the frame's destructors may reach this routine again.
  void Destroy() {
    if (Handle h = std::exchange(handle_, {})) h.destroy();
  }
  Handle handle_;
};

enum class RoutineWait { None, NextFrame, NextPhysicsStep, Seconds, RealSeconds };

// Awaitables. They record what the routine waits for on its task.
struct WaitAwaiter {
  RoutineWait kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

inline WaitAwaiter Seconds(double seconds) {
  return {RoutineWait::Seconds, seconds};
}
inline WaitAwaiter RealSeconds(double seconds) {
  return {RoutineWait::RealSeconds, seconds};
}
inline WaitAwaiter NextFrame() {
  return {RoutineWait::NextFrame, 0.0};
}
inline WaitAwaiter NextPhysicsStep() {
  return {RoutineWait::NextPhysicsStep, 0.0};
}

}  // namespace eng
