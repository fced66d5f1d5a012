/*
 * Opens an off-screen OpenGL or OpenGL ES context through EGL, makes it current on the calling
 * thread and closes it when its owner lets go. Create goes step by step through display, API,
 * config, surface and context, and stores each handle as it gets it. A failed step returns null,
 * and the destructor of the half-built object then undoes what was done so far. The caller must
 * keep the returned object for as long as it draws.
 */
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

namespace eng::test {

enum class GlApi { Core33, Es30 };

// Only letters, digits and underscores, so the name can also be part of a GoogleTest test name.
inline const char* ApiName(GlApi api) {
  return api == GlApi::Es30 ? "OpenGL_ES_3_0" : "OpenGL_3_3_core";
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the enum's namespace;
// failure messages then show the name instead of a number.
inline void PrintTo(GlApi api, std::ostream* out) {
  *out << ApiName(api);
}

// A GL context (header-only, for the render tests and bench) with a pbuffer as its default
// framebuffer, from Mesa's EGL without any display server. The render tests link neither SDL nor a
// window system, and this is what SDL's offscreen driver does underneath.
class GlContext {
 public:
  // Null, with `error` saying why, when no context can be made.
  static std::unique_ptr<GlContext> Create(GlApi api, int width, int height, std::string& error);
  ~GlContext();
  // A copy would destroy the same EGL handles a second time.
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  std::string version() const;

 private:
  GlContext() = default;

  // Null means the step was not reached or failed. EGL's own "no surface" and "no context" values
  // are null too, so the destructor needs just one test for each.
  void* display_ = nullptr;
  void* surface_ = nullptr;
  void* context_ = nullptr;
};

namespace detail {

// eglGetError reports on the latest EGL call in this thread and then clears the error, so call
// this straight after the failed step, with no other EGL call between.
inline std::string Failure(const char* step) {
  return fmt::format(
      "cannot make a GL context: {} failed (EGL error 0x{:04x}); Mesa's EGL and llvmpipe are "
      "needed (scripts/install-deps installs libegl-mesa0 and libgl1-mesa-dri)",
      step, eglGetError());
}

// The sizes are minimums, not exact matches, and EGL_NONE ends the list. The renderable type must
// match the API, or creating the context from this config would fail.
inline EGLConfig ChooseConfig(EGLDisplay display, GlApi api) {
  const EGLint attributes[] = {EGL_SURFACE_TYPE,
                               EGL_PBUFFER_BIT,
                               EGL_RENDERABLE_TYPE,
                               api == GlApi::Es30 ? EGL_OPENGL_ES3_BIT : EGL_OPENGL_BIT,
                               EGL_RED_SIZE,
                               8,
                               EGL_GREEN_SIZE,
                               8,
                               EGL_BLUE_SIZE,
                               8,
                               EGL_ALPHA_SIZE,
                               8,
                               EGL_DEPTH_SIZE,
                               24,
                               EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // EGL reports success even when no config matches, so the count must be checked as well.
  if (!eglChooseConfig(display, attributes, &config, 1, &count) || count < 1) return nullptr;
  return config;
}

// The attributes set the version, but whether this is OpenGL or OpenGL ES depends on the API bound
// at the time, so eglBindAPI must have been called with the same choice.
inline EGLContext MakeContext(EGLDisplay display, EGLConfig config, GlApi api) {
  if (api == GlApi::Es30) {
    const EGLint es[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    return eglCreateContext(display, config, EGL_NO_CONTEXT, es);
  }
  const EGLint core[] = {EGL_CONTEXT_MAJOR_VERSION,
                         3,
                         EGL_CONTEXT_MINOR_VERSION,
                         3,
                         EGL_CONTEXT_OPENGL_PROFILE_MASK,
                         EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                         EGL_NONE};
  return eglCreateContext(display, config, EGL_NO_CONTEXT, core);
}

}  // namespace detail

inline std::unique_ptr<GlContext> GlContext::Create(GlApi api, int width, int height,
                                                    std::string& error) {
  // std::make_unique cannot reach the private constructor.
  std::unique_ptr<GlContext> gl(new GlContext());
  // Mesa's surfaceless platform gives a display without X11 or Wayland running.
  EGLDisplay display =
      eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
    error = detail::Failure("eglInitialize (surfaceless platform)");
    return nullptr;
  }
  // Stored only once initialised, because from here on the destructor has a display to terminate.
  gl->display_ = display;
  if (!eglBindAPI(api == GlApi::Es30 ? EGL_OPENGL_ES_API : EGL_OPENGL_API)) {
    error = detail::Failure("eglBindAPI");
    return nullptr;
  }
  EGLConfig config = detail::ChooseConfig(display, api);
  if (!config) {
    error = detail::Failure("eglChooseConfig (RGBA8 with depth)");
    return nullptr;
  }
  const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  gl->surface_ = eglCreatePbufferSurface(display, config, size);
  gl->context_ = detail::MakeContext(display, config, api);
  // If just one of the two was made, the destructor frees it on this return.
  if (gl->surface_ == EGL_NO_SURFACE || gl->context_ == EGL_NO_CONTEXT) {
    error = detail::Failure(api == GlApi::Es30 ? "creating an OpenGL ES 3.0 context"
                                               : "creating an OpenGL 3.3 core context");
    return nullptr;
  }
  if (!eglMakeCurrent(display, gl->surface_, gl->surface_, gl->context_)) {
    error = detail::Failure("eglMakeCurrent");
    return nullptr;
  }
  return gl;
}

// Lets go of the context first, since EGL puts off destroying one that is still current. The
// display goes last because the other calls need it.
inline GlContext::~GlContext() {
  if (!display_) return;
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context_) eglDestroyContext(display_, context_);
  if (surface_) eglDestroySurface(display_, surface_);
  eglTerminate(display_);
}

// Works only while a context is current on the calling thread, as Create leaves it; without one
// there is no version string to read.
inline std::string GlContext::version() const {
  return reinterpret_cast<const char*>(glGetString(GL_VERSION));
}

}  // namespace eng::test
