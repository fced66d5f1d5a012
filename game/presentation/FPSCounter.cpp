/*
 * Counts the frames between two wake-ups of an endless routine and writes the rate as text,
 * provided that the settings ask for it and the object has a text.
 */
#include "game/presentation/FPSCounter.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/state/GameSettings.h"

namespace game {

void FPSCounter::Start() {
  text = GetComponent<eng::Text>();
  auto settings = eng::Resources::Load<GameSettings>(GameSettings::kResourceName);
  if (!settings || !settings->showFPSCounter) {
    eng::Destroy(gameObject());
    return;
  }
  if (!text) {
    eng::Log::Warning("FPSCounter: no text on " + gameObject()->name);
    return;
  }
  text->SetEnabled(true);
  StartRoutine("FPS", FPS());
}

eng::Routine FPSCounter::FPS() {
  while (true) {
    const int frames = eng::Time::frameCount;
    const double start = eng::Time::realtimeSinceStartup;
    co_await eng::Seconds(frequency);
    const double elapsed = eng::Time::realtimeSinceStartup - start;
    if (elapsed > 0.0) {
      // Divides by the time measured, not by `frequency`, as the wait can run over: 33 frames in
      // 0.55 s give 60.
      framesPerSec_ = static_cast<int>(std::lround((eng::Time::frameCount - frames) / elapsed));
    }
    if (text) text->text = "FPS:" + std::to_string(framesPerSec_);
  }
}

}  // namespace game
