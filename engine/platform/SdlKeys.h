#pragma once

#include <SDL.h>

#include "engine/input/KeyCode.h"

namespace eng {

// SDL's key symbols as the engine's key codes. Android's back key reads as
// Escape, the back key of every screen.
class SdlKeys {
 public:
  static KeyCode ToKeyCode(SDL_Keycode key);
};

}  // namespace eng
