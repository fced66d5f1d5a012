#pragma once

#include <SDL.h>

#include "engine/platform/Haptics.h"

namespace eng {

// The device's haptics: every open gamepad rumbles (SDL_GameControllerRumble)
// and the first haptic device SDL finds (a phone's vibrator on Android) plays a
// rumble. In a browser, navigator.vibrate buzzes the phone (where the browser
// has it; others ignore it).
class SdlHaptics : public Haptics {
 public:
  SdlHaptics();
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  void Vibrate(int milliseconds, float strength) override;

 private:
  void RumbleGamepads(int milliseconds, float strength);

  SDL_Haptic* device_ = nullptr;
  bool subsystem_ = false;
};

}  // namespace eng
