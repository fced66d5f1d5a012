#pragma once

#include "engine/core/Component.h"

namespace game {

// Logs a line every game second: the smallest proof that scenes, routines and
// the log work end to end.
class DemoTicker : public eng::Component {
 public:
  void Start() override;

 private:
  eng::Routine Tick();
  int ticks_ = 0;
};

}  // namespace game
