#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

namespace app {

std::optional<int> CommandLine::Parse(int argc, char** argv, Options& options) {
  CLI::App cli{"Turnbuckle: a 3D wrestling and brawling game", "turnbuckle"};
  cli.add_flag("--headless", options.headless, "run without a window or sound device");
  cli.add_option("--seconds", options.seconds, "game seconds to run, then quit")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            try {
              std::size_t used = 0;
              double v = std::stod(text, &used);
              if (used == text.size() && v > 0) return {};
            } catch (const std::exception&) {
            }
            return "expects a number of seconds above 0, not '" + text + "'";
          },
          "SECONDS"));
  cli.add_option("--seed", options.seed, "seed of the random source");
  cli.add_option("--log", options.logFile, "also write the game log to this file");
  cli.add_flag("--log-times", options.logTimes, "prefix log lines with the game time");
  cli.add_option("--prefs", options.prefsFile, "saved progress file (default: the user data folder)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "turnbuckle: " << e.what() << " (see --help)\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
