#pragma once

#include "engine/core/Component.h"

namespace game {

// Slows the whole game for a span of real time, then restores the time scale
// of the settings asset (1 without it).
class CamSlowMotionDelay : public eng::Component {
 public:
  float slowMotionTimeScale = 0.2f;

  CamSlowMotionDelay();

  // A new call restarts the span with its own duration. With the player's
  // "reduce shake and flashes" on, the game keeps its pace.
  void StartSlowMotionDelay(float duration);
  eng::Routine SlowMotionRoutine(float duration);
};

}  // namespace game
