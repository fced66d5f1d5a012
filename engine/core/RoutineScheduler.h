#pragma once

#include <memory>
#include <string_view>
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
  void Resume(RoutineTask& task);
  void End(RoutineTask& task);
  void Sweep();

  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::uint64_t sequence_ = 0;
  int depth_ = 0;
};

}  // namespace eng
