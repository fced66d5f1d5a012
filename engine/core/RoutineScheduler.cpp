#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"

namespace eng {

namespace {
// Game time is a sum of frame times; a wait of exactly N frames must not slip
// one frame because of rounding.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  StopEverything();
}

void RoutineScheduler::Start(Component* host, std::string name, Routine routine) {
  if (!routine.valid()) return;
  auto task = std::make_unique<RoutineTask>();
  task->host = host;
  task->name = std::move(name);
  task->routine = std::move(routine);
  task->leaf = task->routine.handle();
  task->sequence = ++sequence_;
  task->routine.handle().promise().task = task.get();
  RoutineTask* raw = task.get();
  tasks_.push_back(std::move(task));
  byHost_[host].push_back(raw);
  ++live_;
  Resume(*raw);
}

void RoutineScheduler::Stop(Component* host, std::string_view name) {
  auto it = byHost_.find(host);
  if (it == byHost_.end()) return;
  // By index: an ending frame's destructors may start routines on this host.
  // The list itself stays put (map entries keep their place, and none is
  // erased while depth_ is up).
  std::vector<RoutineTask*>& hosted = it->second;
  ++depth_;
  for (std::size_t i = 0; i < hosted.size(); ++i) {
    if (!hosted[i]->stopped && hosted[i]->name == name) End(*hosted[i]);
  }
  --depth_;
}

void RoutineScheduler::StopAll(Component* host) {
  auto it = byHost_.find(host);
  if (it == byHost_.end()) return;
  std::vector<RoutineTask*>& hosted = it->second;
  ++depth_;
  for (std::size_t i = 0; i < hosted.size(); ++i) {
    if (!hosted[i]->stopped) End(*hosted[i]);
  }
  --depth_;
}

void RoutineScheduler::StopEverything() {
  ++depth_;
  for (std::size_t i = 0; i < tasks_.size(); ++i) End(*tasks_[i]);
  --depth_;
  Sweep();
}

void RoutineScheduler::ResumeAfterPhysicsStep() {
  ResumeReady([](const RoutineTask& task, double& due) {
    due = 0.0;
    return task.wait == RoutineWait::NextPhysicsStep && task.waitStep < Time::physicsStepCount;
  });
}

void RoutineScheduler::ResumeFrameAndTimedWaits() {
  ResumeReady([](const RoutineTask& task, double& due) {
    if (task.waitFrame >= Time::frameCount) return false;
    due = task.wakeTime;
    switch (task.wait) {
      case RoutineWait::NextFrame:
        due = -std::numeric_limits<double>::infinity();
        return true;
      case RoutineWait::Seconds:
        return Time::time + kTimeEpsilon >= task.wakeTime;
      case RoutineWait::RealSeconds:
        return Time::realtimeSinceStartup + kTimeEpsilon >= task.wakeTime;
      default:
        return false;
    }
  });
}

// The routines ready when the pass begins, in due order (ties in start
// order); one stopped by an earlier one's step is skipped, one started
// meanwhile waits for the next pass.
template <class IsReady>
void RoutineScheduler::ResumeReady(IsReady isReady) {
  ++depth_;
  ready_.clear();
  for (const auto& task : tasks_) {
    double due = 0.0;
    if (!task->stopped && !task->running && isReady(*task, due))
      ready_.push_back({task.get(), due});
  }
  std::stable_sort(ready_.begin(), ready_.end(), [](const Ready& a, const Ready& b) {
    if (a.due != b.due) return a.due < b.due;
    return a.task->sequence < b.task->sequence;
  });
  for (std::size_t i = 0; i < ready_.size(); ++i) {
    if (!ready_[i].task->stopped) Resume(*ready_[i].task);
  }
  --depth_;
  Sweep();
}

bool RoutineScheduler::IsRunning(const Component* host, std::string_view name) const {
  auto it = byHost_.find(host);
  if (it == byHost_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [&](const RoutineTask* task) { return !task->stopped && task->name == name; });
}

std::size_t RoutineScheduler::count() const {
  return live_;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  task.running = true;
  task.wait = RoutineWait::None;
  ++depth_;
  Routine::Resume(task.leaf);
  --depth_;
  task.running = false;
  if (task.routine.done() || task.stopped || task.failed) End(task);
}

void RoutineScheduler::End(RoutineTask& task) {
  if (!task.stopped) {
    task.stopped = true;
    --live_;
    needsSweep_ = true;
  }
  // A routine that stops itself keeps its frame until it suspends.
  if (task.running || !task.routine.valid()) return;
  // Moved out first: the frame's destructors may stop or start routines, and
  // must find this task already ended.
  Routine ending = std::move(task.routine);
  ++depth_;
  ending = Routine{};
  --depth_;
}

void RoutineScheduler::Sweep() {
  if (depth_ > 0 || !needsSweep_) return;
  needsSweep_ = false;
  auto ended = [](const RoutineTask* t) { return t->stopped && !t->running; };
  for (auto it = byHost_.begin(); it != byHost_.end();) {
    std::erase_if(it->second, ended);
    it = it->second.empty() ? byHost_.erase(it) : std::next(it);
  }
  std::erase_if(tasks_, [&](const std::unique_ptr<RoutineTask>& t) { return ended(t.get()); });
}

}  // namespace eng
