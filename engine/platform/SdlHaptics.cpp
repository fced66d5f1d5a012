/*
 * Plays one vibration request on each output at hand: the browser, the first haptic device and the
 * open gamepads. The constructor settles whether there is a device, and a null device_ afterwards
 * means there is none.
 */
#include "engine/platform/SdlHaptics.h"

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(void, turnbuckle_vibrate, (int milliseconds), {
  if (navigator.vibrate) navigator.vibrate(milliseconds);
});
// clang-format on
#endif

SdlHaptics::SdlHaptics() {
#ifndef __EMSCRIPTEN__
  subsystem_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  if (!subsystem_ || SDL_NumHaptics() < 1) return;
  device_ = SDL_HapticOpen(0);
  // A device that cannot rumble is closed again, so Vibrate needs no check beyond null.
  if (device_ && SDL_HapticRumbleInit(device_) != 0) {
    SDL_HapticClose(device_);
    device_ = nullptr;
  }
#endif
}

SdlHaptics::~SdlHaptics() {
  if (device_) SDL_HapticClose(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Vibrate(int milliseconds, float strength) {
  // A negative length would turn into a huge one in the unsigned casts below.
  if (milliseconds <= 0) return;
  strength = std::clamp(strength, 0.0f, 1.0f);
#ifdef __EMSCRIPTEN__
  turnbuckle_vibrate(milliseconds);
#endif
  if (device_) SDL_HapticRumblePlay(device_, strength, static_cast<Uint32>(milliseconds));
  RumbleGamepads(milliseconds, strength);
}

void SdlHaptics::RumbleGamepads(int milliseconds, float strength) {
  const auto level = static_cast<Uint16>(strength * 0xFFFF);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    // Gives null for a pad nobody has opened; SdlBackend::OpenPad does the opening.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    if (pad) SDL_GameControllerRumble(pad, level, level, static_cast<Uint32>(milliseconds));
  }
}

}  // namespace eng
