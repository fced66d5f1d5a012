/* SDL's own settings for the browser, plus what the test programs under node
   need: the dummy and offscreen video drivers, the virtual joystick and dummy
   haptics. No threads (the page has no pthreads) and no dlopen. */
#ifndef SDL_config_h_
#define SDL_config_h_

#include "SDL_platform.h"
#include "SDL_config_emscripten.h"

#undef SDL_LOADSO_DLOPEN
#define SDL_LOADSO_DISABLED 1
#define SDL_LOADSO_DUMMY 1
#define SDL_ATOMIC_DISABLED 1

#undef SDL_HAPTIC_DISABLED
#define SDL_HAPTIC_DUMMY 1

#define SDL_JOYSTICK_VIRTUAL 1
#define SDL_VIDEO_DRIVER_DUMMY 1
#define SDL_VIDEO_DRIVER_OFFSCREEN 1

#endif
