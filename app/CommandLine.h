#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// What the player or a test asked for on the command line.
struct Options {
  bool headless = false;
  std::optional<double> seconds;  // headless: how long to run
  std::uint64_t seed = 1;
  std::string logFile;
  std::string prefsFile;
  bool logTimes = false;
};

class CommandLine {
 public:
  // Returns the exit code to leave with (0 for --help, 2 for a bad command
  // line, with a one-line message), or nothing to go on and run.
  static std::optional<int> Parse(int argc, char** argv, Options& options);
};

}  // namespace app
