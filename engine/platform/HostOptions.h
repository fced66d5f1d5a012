#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include <glm/vec4.hpp>

namespace eng {

// What a run of the game is asked to do (the command line, or a test).
struct HostOptions {
  bool headless = false;
  std::optional<double> seconds;  // run seconds, then stop; none: until quit or the script ends
  std::string firstScene;         // the scene to start at
  std::string scriptFile;         // "-": follow standard input in lockstep
  std::optional<std::string> scriptText;  // a script given directly (tests)
  std::istream* scriptStream = nullptr;   // a stream followed in lockstep (tests)
  std::string audioTraceFile;
  std::string frameLogFile;    // window runs: what each frame cost (FrameLog)
  std::string screenshotFile;  // with screenshotAt: draw, save, exit
  double screenshotAt = 0.0;
  int windowWidth = 1280, windowHeight = 720;
  float viewAspect = 0.0f;   // the 3D picture's narrowest width over height; 0 fills the window
  float renderScale = 1.0f;  // the 3D picture's resolution, a fraction of its size on screen
  glm::vec4 safeInsets{0.0f};  // window pixels the UI keeps clear of: left, top, right, bottom
  double scenePixelBudget = 0.0;  // the most pixels the 3D picture is drawn at; 0 no limit
  std::filesystem::path touchBindingsFile;  // default: <data>/touch-bindings.json
  std::ostream* out = nullptr;              // dump-state lines; default stdout
};

}  // namespace eng
