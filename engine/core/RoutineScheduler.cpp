#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"

namespace eng {

namespace {
// Game time is a sum of frame times; a wait of exactly N frames must not slip
// one frame because of rounding.
constexpr double kTimeEpsilon = 1e-9;

struct Ready {
  RoutineTask* task;
  double due;
};

void SortByDue(std::vector<Ready>& ready) {
  std::stable_sort(ready.begin(), ready.end(), [](const Ready& a, const Ready& b) {
    if (a.due != b.due) return a.due < b.due;
    return a.task->sequence < b.task->sequence;
  });
}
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
  Resume(*raw);
}

void RoutineScheduler::Stop(Component* host, std::string_view name) {
  for (auto& task : tasks_) {
    if (task->host == host && task->name == name && !task->stopped) End(*task);
  }
  Sweep();
}

void RoutineScheduler::StopAll(Component* host) {
  for (auto& task : tasks_) {
    if (task->host == host && !task->stopped) End(*task);
  }
  Sweep();
}

void RoutineScheduler::StopEverything() {
  for (auto& task : tasks_) End(*task);
  Sweep();
}

void RoutineScheduler::ResumeAfterPhysicsStep() {
  std::vector<Ready> ready;
  for (auto& task : tasks_) {
    if (task->stopped || task->running) continue;
    if (task->wait == RoutineWait::NextPhysicsStep && task->waitStep < Time::physicsStepCount) {
      ready.push_back({task.get(), 0.0});
    }
  }
  SortByDue(ready);
  for (Ready& r : ready) {
    if (!r.task->stopped) Resume(*r.task);
  }
  Sweep();
}

void RoutineScheduler::ResumeFrameAndTimedWaits() {
  std::vector<Ready> ready;
  for (auto& task : tasks_) {
    if (task->stopped || task->running || task->waitFrame >= Time::frameCount) continue;
    switch (task->wait) {
      case RoutineWait::NextFrame:
        ready.push_back({task.get(), -std::numeric_limits<double>::infinity()});
        break;
      case RoutineWait::Seconds:
        if (Time::time + kTimeEpsilon >= task->wakeTime) {
          ready.push_back({task.get(), task->wakeTime});
        }
        break;
      case RoutineWait::RealSeconds:
        if (Time::realtimeSinceStartup + kTimeEpsilon >= task->wakeTime) {
          ready.push_back({task.get(), task->wakeTime});
        }
        break;
      default:
        break;
    }
  }
  SortByDue(ready);
  for (Ready& r : ready) {
    if (!r.task->stopped) Resume(*r.task);
  }
  Sweep();
}

bool RoutineScheduler::IsRunning(const Component* host, std::string_view name) const {
  for (const auto& task : tasks_) {
    if (task->host == host && task->name == name && !task->stopped) return true;
  }
  return false;
}

std::size_t RoutineScheduler::count() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->stopped; }));
}

void RoutineScheduler::Resume(RoutineTask& task) {
  task.running = true;
  task.wait = RoutineWait::None;
  ++depth_;
  task.leaf.resume();
  --depth_;
  task.running = false;
  if (task.routine.done() || task.stopped) End(task);
}

void RoutineScheduler::End(RoutineTask& task) {
  task.stopped = true;
  // A routine that stops itself keeps its frame until it suspends.
  if (!task.running) task.routine = Routine{};
}

void RoutineScheduler::Sweep() {
  if (depth_ > 0) return;
  std::erase_if(tasks_, [](const auto& t) { return t->stopped && !t->running; });
}

}  // namespace eng
