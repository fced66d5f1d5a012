#pragma once

// The GL entry points: libepoxy on the desktop, GLES 3.0 on a phone and the
// browser's WebGL 2 (which is GLES 3.0). The renderer keeps to the subset all share.
#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
