#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Routine.h"

namespace eng {

class Component;

// One started routine: its host, its name and what it waits for now.
struct RoutineTask {
  Component* host = nullptr;
  std::string name;
  Routine routine;       // the top-level coroutine; owns nested ones
  Routine::Handle leaf;  // the innermost coroutine, the one to resume
  RoutineWait wait = RoutineWait::None;
  double wakeTime = 0.0;       // game or real seconds, for the timed waits
  int waitFrame = 0;           // frame count when the wait began
  int waitStep = 0;            // physics step count when the wait began
  std::uint64_t sequence = 0;  // start order, breaks ties
  bool running = false;        // inside resume() right now
  bool stopped = false;        // ended by StopRoutine / its host; freed when safe
  bool failed = false;         // a coroutine of the chain threw: the whole chain ends
};

}  // namespace eng
