#pragma once

// The GL entry points: libepoxy on the desktop, the browser's WebGL 2 (which is
// GLES 3.0) on the web. The renderer keeps to the subset both share.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
