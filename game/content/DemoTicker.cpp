/*
 * Counts the seconds aloud: Start launches an endless routine that waits before it counts, so the
 * first line logged is tick 1.
 */
#include "game/content/DemoTicker.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace game {

void DemoTicker::Start() {
  StartRoutine("Tick", Tick());
}

eng::Routine DemoTicker::Tick() {
  for (;;) {
    co_await eng::Seconds(1.0);
    ++ticks_;
    eng::Log::Info(fmt::format("demo: tick {}", ticks_));
  }
}

}  // namespace game
