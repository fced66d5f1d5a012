#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/RoutineTask.h"

namespace eng {

class Component;

// Runs every routine of the engine. Routines resume at the frame step that
// matches their wait: after a physics step, or after the frame's delayed calls.
class RoutineScheduler {
 public:
  ~RoutineScheduler();

  // Runs the routine at once up to its first wait, like a plain call would.
  void Start(Component* host, std::string name, Routine routine);
  void Stop(Component* host, std::string_view name);
  void StopAll(Component* host);
  void StopEverything();

  void ResumeAfterPhysicsStep();
  void ResumeFrameAndTimedWaits();

  bool IsRunning(const Component* host, std::string_view name) const;
  std::size_t count() const;

 private:
  struct Ready {
    RoutineTask* task;
    double due;
  };
  template <class IsReady>
  void ResumeReady(IsReady isReady);
  void Resume(RoutineTask& task);
  void End(RoutineTask& task);
  void Sweep();

  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  // Each host's routines, so stopping them costs what the host has.
  std::unordered_map<const Component*, std::vector<RoutineTask*>> byHost_;
  std::vector<Ready> ready_;  // reused by the resume passes
  std::uint64_t sequence_ = 0;
  std::size_t live_ = 0;
  int depth_ = 0;  // walks and resumes under way: ended tasks are swept once none is
  bool needsSweep_ = false;
};

}  // namespace eng
