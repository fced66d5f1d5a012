/*
 * Runs at most one slow-motion routine at a time, which sets the global time scale, waits out the
 * span and then puts the scale back.
 */
#include "game/presentation/CamSlowMotionDelay.h"

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/input/ControlSettings.h"
#include "game/state/GameSettings.h"

namespace game {

CamSlowMotionDelay::CamSlowMotionDelay() {
  Expose("StartSlowMotionDelay", &CamSlowMotionDelay::StartSlowMotionDelay);
}

void CamSlowMotionDelay::StartSlowMotionDelay(float duration) {
  if (ControlSettings::ReduceShakeAndFlashes()) return;
  // The older routine would otherwise reach its end first and restore the time scale in the middle
  // of the new span.
  StopAllRoutines();
  StartRoutine("SlowMotionRoutine", SlowMotionRoutine(duration));
}

eng::Routine CamSlowMotionDelay::SlowMotionRoutine(float duration) {
  eng::Time::timeScale = slowMotionTimeScale;
  const double start = eng::Time::realtimeSinceStartup;
  while (eng::Time::realtimeSinceStartup < start + duration) co_await eng::NextFrame();
  auto settings = eng::Resources::Load<GameSettings>(GameSettings::kResourceName);
  eng::Time::timeScale = settings ? settings->timeScale : 1.0f;
}

}  // namespace game
