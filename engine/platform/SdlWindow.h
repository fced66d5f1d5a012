#pragma once

#include <SDL.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/platform/FrameFence.h"

namespace eng {

// The game's window and its OpenGL context: OpenGL 3.3 core, else OpenGL ES
// 3.0 (the renderer keeps to what both have), vsync when the driver allows.
// Runs without an X server under SDL_VIDEODRIVER=offscreen.
class SdlWindow {
 public:
  struct Settings {
    std::string title = "Turnbuckle";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool vsync = true;
  };

  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // False, with a log line saying why, when no window or context could be made.
  bool Open(const Settings& settings);
  void Close();
  bool isOpen() const { return window_ != nullptr; }

  void Swap();
  SDL_Window* handle() const { return window_; }
  bool isGles() const { return gles_; }
  // Pixels of the drawable, and the window's own size that mouse events use.
  glm::ivec2 drawableSize() const;
  glm::ivec2 windowSize() const;
  const std::string& glDescription() const { return description_; }

 private:
  bool CreateWindow(const Settings& settings);
  bool CreateContext(bool gles);
  void DescribeContext();

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  FrameFence fence_;
  bool videoUp_ = false;
  bool gles_ = false;
  std::string description_;
};

}  // namespace eng
