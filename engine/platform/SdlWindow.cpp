/*
 * Owns the SDL window, its OpenGL context and the share of the video subsystem they need. Open
 * tries the kinds of context in order and keeps the first that works, cleaning up after each
 * failure. Close undoes whatever part of that was reached, which is why both a failed Open and the
 * destructor can rely on it.
 */
#include "engine/platform/SdlWindow.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace eng {

namespace {

// SDL's GL loader stays private; the renderer uses libepoxy, which needs only
// a current context. These are the two strings worth a log line.
using GetString = const unsigned char* (*)(unsigned int);
constexpr unsigned int kGlVersion = 0x1F02;
constexpr unsigned int kGlRenderer = 0x1F01;

// Needs a current context. A missing function or a null answer gives "?", so the log line can
// still be built.
std::string GlString(unsigned int name) {
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = get ? get(name) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "?";
}

}  // namespace

SdlWindow::~SdlWindow() {
  Close();
}

bool SdlWindow::Open(const Settings& settings) {
  // SDL counts subsystem starts, so the flag keeps this to one start, matched by the one quit in
  // Close.
  if (!videoUp_) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
      Log::Error(fmt::format("window: SDL video does not start: {}", SDL_GetError()));
      return false;
    }
    videoUp_ = true;
  }
  // Fingers and the mouse are told apart by the backend; neither may pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
  // Phones and browsers have GLES 3 only (WebGL 2 would even grant a "3.3 core" request,
  // and the desktop shaders would not compile there).
  constexpr bool kContexts[] = {true};
#else
  // Desktops try OpenGL 3.3 core first and fall back to OpenGL ES 3.0.
  constexpr bool kContexts[] = {false, true};
#endif
  for (bool gles : kContexts) {
    if (CreateWindow(settings) && CreateContext(gles)) {
      gles_ = gles;
      // A refused vsync is not a failure: the window still opens without it.
      if (settings.vsync && SDL_GL_SetSwapInterval(1) != 0) {
        Log::Info(
            fmt::format("window: no vsync ({}); frames are paced by the clock", SDL_GetError()));
      }
      DescribeContext();
      return true;
    }
    // The error text is read before the window is destroyed, since further SDL calls may overwrite
    // it.
    Log::Warning(fmt::format("window: no {} context: {}",
                             gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core", SDL_GetError()));
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  Log::Error("window: cannot draw on this machine; run with --headless instead");
  Close();
  return false;
}

bool SdlWindow::CreateWindow(const Settings& settings) {
  // With high DPI allowed the drawable can have more pixels than the window has units, hence the
  // two size getters.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, flags);
  return window_ != nullptr;
}

bool SdlWindow::CreateContext(bool gles) {
  // Clears what an earlier attempt asked for, so the ES try does not inherit core profile
  // settings.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) return false;
  if (SDL_GL_MakeCurrent(window_, context_) == 0) return true;
  // A context that cannot be made current is of no use; with context_ null again, Close will not
  // touch it or the fence.
  SDL_GL_DeleteContext(context_);
  context_ = nullptr;
  return false;
}

void SdlWindow::DescribeContext() {
  glm::ivec2 size = drawableSize();
  description_ = fmt::format("{} on {}", GlString(kGlVersion), GlString(kGlRenderer));
  Log::Info(fmt::format("window: {}x{}, {} ({} video)", size.x, size.y, description_,
                        SDL_GetCurrentVideoDriver()));
}

void SdlWindow::Close() {
  // Taken down in reverse order of creation: context, window, subsystem. The fields are cleared on
  // the way, so a second call does nothing.
  if (context_) {
    fence_.Release();  // its sync object lives in the context
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
  if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  videoUp_ = false;
}

void SdlWindow::Swap() {
  if (!window_) return;
  SDL_GL_SwapWindow(window_);
  // Told after the swap, so the fence follows the commands of the frame just handed over.
  fence_.FrameSwapped();
}

glm::ivec2 SdlWindow::drawableSize() const {
  // Without a window the size stays 0 by 0, so callers that divide by it must guard, as
  // SdlBackend::WindowToPixels does for windowSize.
  glm::ivec2 size(0);
  if (window_) SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 SdlWindow::windowSize() const {
  glm::ivec2 size(0);
  if (window_) SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

}  // namespace eng
