#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace app {

// What the player or a test asked for on the command line.
struct Options {
  bool headless = false;
  std::optional<double> seconds;  // how long to run, then quit
  std::uint64_t seed = 1;
  std::string logFile;
  bool logConsole = false;  // window runs: the log on the terminal too, beside its file
  std::string prefsFile;
  std::string dataFolder;  // the game's data files; empty: the shipped ones
  bool logTimes = false;
  std::string scriptFile;  // "-": standard input, in lockstep
  std::string audioTraceFile;
  std::string scene;              // start here instead of the first scene
  std::vector<std::string> sets;  // FIELD=VALUE, checked once the game has registered its fields
  std::string screenshotFile;
  std::optional<double> screenshotAt;
  std::string frameLogFile;
  int windowWidth = 1280, windowHeight = 720;
  float renderScale = 1.0f;  // the 3D view's resolution, a fraction of the window's
  glm::vec4 safeInsets{0.0f};  // left, top, right, bottom pixels the UI keeps clear of
  bool autoplay = false;     // the bot plays from the first frame
};

class CommandLine {
 public:
  // Returns the exit code to leave with (0 for --help, 2 for a bad command
  // line, with a one-line message), or nothing to go on and run.
  static std::optional<int> Parse(int argc, char** argv, Options& options);
};

}  // namespace app
