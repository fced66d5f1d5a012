/*
 * Turns the command line into an Options value, or into an exit code to leave with. Parse declares
 * the options on a CLI11 app, whose validators and callbacks refuse bad text while the arguments
 * are read, and then looks at the output files once all the names are known. A refusal prints one
 * line on standard error and gives 2, while help goes to standard output and gives 0. Values are
 * written straight into the caller's struct, so after a refusal it may be partly filled.
 */
#include "app/CommandLine.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

namespace app {

namespace {

// CLI11 reads an empty string from a validator as acceptance and anything else as the error text.
// With zeroAllowed, 0 passes as well, which --at uses and --seconds does not.
CLI::Validator Seconds(bool zeroAllowed) {
  return CLI::Validator(
      [zeroAllowed](std::string& text) -> std::string {
        try {
          std::size_t used = 0;
          // std::stod stops at the first character it cannot use, so "5s" gives 5 with used at 1
          // of 2 characters and is refused below. Text without a number, or one out of range,
          // makes it throw and ends in the same message.
          double v = std::stod(text, &used);
          const bool finite = std::isfinite(v);  // "inf" would never end the run
          if (used == text.size() && finite && (v > 0 || (zeroAllowed && v == 0))) return {};
        } catch (const std::exception&) {
        }
        return std::string("expects a number of seconds ") + (zeroAllowed ? "from 0" : "above 0") +
               ", not '" + text + "'";
      },
      "SECONDS");
}

// CLI11's range check lets "nan" through.
CLI::Validator RenderScale() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        try {
          std::size_t used = 0;
          const double v = std::stod(text, &used);
          // Written as what is accepted, so NaN, which fails both comparisons, is refused.
          if (used == text.size() && v >= 0.25 && v <= 1.0) return {};
        } catch (const std::exception&) {
        }
        return "expects a fraction from 0.25 to 1, not '" + text + "'";
      },
      "FRACTION");
}

// CLI11 takes "-1" for an unsigned number (it wraps) and a value too big for
// 64 bits: only the digits of a number that fits.
CLI::Validator Seed() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::uint64_t v = 0;
        const char* last = text.data() + text.size();
        // For an unsigned type from_chars takes no sign and skips no spaces, and it reports a
        // value over 64 bits as an error. It still succeeds on "12x", stopping at the x, hence the
        // test that next reached the end.
        auto [next, error] = std::from_chars(text.data(), last, v);
        if (!text.empty() && error == std::errc() && next == last) return {};
        return "expects a whole number from 0 to 18446744073709551615, not '" + text + "'";
      },
      "SEED");
}

CLI::Validator Assignment() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        // Only the first '=' counts: "a=" and "a=b=c" pass, "=5" does not. Whether the field
        // exists is left to the code that applies the assignments.
        const std::size_t eq = text.find('=');
        if (eq != std::string::npos && eq > 0) return {};
        return "expects FIELD=VALUE, not '" + text + "'";
      },
      "FIELD=VALUE");
}

// WIDTHxHEIGHT in pixels, each from 1 to 16384.
bool ReadWindowSize(const std::string& text, int& width, int& height) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  // The fourth conversion is there to catch trailing text: "1280x720" fills three, "1280x720p"
  // fills four and "1280" only one.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x') return false;
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
  // Written only after both sides pass, so a refused text leaves the caller's size as it was.
  width = w;
  height = h;
  return true;
}

// Where a run writes a file of its own: the folder must be there already
// (nothing is created for a mistyped path) and a name already taken must be a
// regular file that may be replaced; a FIFO would hold the run, a folder or a
// device would lose what was written. Empty when it is fine.
std::string CheckOutputFile(const char* what, const std::string& file) {
  namespace fs = std::filesystem;
  const auto refuse = [&](const std::string& why) {
    return std::string(what) + ": cannot write '" + file + "': " + why;
  };
  if (file.empty()) return refuse("it needs a file name");
  const fs::path path(file);
  // A bare name such as "run.log" has an empty parent path, which stands for the current folder
  // but would not pass as a directory itself.
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return refuse("there is no folder '" + folder.string() + "'");
  // status follows symbolic links, so a link is judged by its target. A file that does not exist
  // yet is neither a directory nor existing here, and then only its folder has to be writable.
  const fs::file_status status = fs::status(path, ec);
  if (fs::is_directory(status)) return refuse("it is a folder");
  if (fs::exists(status) && !fs::is_regular_file(status)) return refuse("it is not a regular file");
  if (::access(folder.c_str(), W_OK) != 0) return refuse("its folder cannot be written");
  if (fs::exists(status) && ::access(path.c_str(), W_OK) != 0) return refuse("it is read-only");
  return {};
}

// Gives the first refusal in table order, or an empty string. An empty name is skipped, as that is
// how Options holds an option that was not given.
std::string CheckOutputFiles(const Options& options) {
  const std::pair<const char*, const std::string*> outputs[] = {
      {"--log", &options.logFile},
      {"--audio-trace", &options.audioTraceFile},
      {"--screenshot", &options.screenshotFile},
      {"--frame-log", &options.frameLogFile}};
  for (const auto& [what, file] : outputs) {
    if (file->empty()) continue;
    if (std::string why = CheckOutputFile(what, *file); !why.empty()) return why;
  }
  return {};
}

// Binds each option to a field by reference, so options must outlive the parse. A field whose
// option is absent keeps its default from Options.
void AddOptions(CLI::App& cli, Options& options) {
  // Declared before the options that exclude it: excludes("--headless") looks the name up at once
  // and throws when it is unknown.
  cli.add_flag("--headless", options.headless, "run without a window or sound device");
  cli.add_option("--seconds", options.seconds, "seconds to run, then quit")->check(Seconds(false));
  cli.add_option("--seed", options.seed, "seed of the random source")->check(Seed());
  cli.add_option("--log", options.logFile, "also write the game log to this file");
  cli.add_flag("--log-times", options.logTimes, "prefix log lines with the game time");
  cli.add_flag("--log-console", options.logConsole,
               "window runs: also print the game log on the terminal (standard error)");
  cli.add_option("--prefs", options.prefsFile,
                 "saved progress file (default: the user data folder)");
  cli.add_option_function<std::string>(
      "--data",
      [&options](const std::string& folder) {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) {
          // ValidationError is a ParseError, so a refusal from a callback reaches the same handler
          // in Parse as one from a validator.
          throw CLI::ValidationError("--data", "expects a folder, not '" + folder + "'");
        }
        options.dataFolder = folder;
      },
      "read the game's data files from this folder (default: the shipped ones)");
  cli.add_option("--script", options.scriptFile, "run a script ('-': follow standard input)");
  cli.add_option("--audio-trace", options.audioTraceFile,
                 "write what played to this file (headless)");
  cli.add_option("--scene", options.scene, "start at this scene");
  // A vector option would otherwise go on taking the arguments after its first value; without
  // extra arguments each --set takes one, and repeating it adds to the list.
  cli.add_option("--set", options.sets, "preset a game field before the first scene (repeatable)")
      ->check(Assignment())
      ->allow_extra_args(false);
  cli.add_flag("--autoplay", options.autoplay,
               "the bot plays with the on-screen controls (menus: a script's autoplay route)");
  auto* shot = cli.add_option("--screenshot", options.screenshotFile,
                              "draw, save this PNG at --at seconds and quit");
  auto* at = cli.add_option("--at", options.screenshotAt, "when to take the --screenshot")
                 ->check(Seconds(true));
  // Each needs the other, so a screenshot file without a time, or a time without a file, is
  // refused.
  shot->needs(at);
  at->needs(shot);
  shot->excludes("--headless");
  cli.add_option("--frame-log", options.frameLogFile,
                 "window runs: write each frame's interval and work (ms) to this file")
      ->excludes("--headless");
  cli.add_option_function<std::string>(
         "--window",
         [&options](const std::string& text) {
           if (!ReadWindowSize(text, options.windowWidth, options.windowHeight)) {
             throw CLI::ValidationError("--window", "expects WIDTHxHEIGHT, not '" + text + "'");
           }
         },
         "the window's size in pixels, WIDTHxHEIGHT (default 1280x720)")
      ->excludes("--headless");
  cli.add_option_function<std::string>(
      "--safe-area",
      [&options](const std::string& text) {
        float l = 0, t = 0, r = 0, b = 0;
        char rest = 0;
        auto pixels = [](float v) { return v >= 0.0f && v <= 4096.0f; };  // not NaN either
        // As in ReadWindowSize, one conversion more than wanted catches trailing text: "0,40,0,20"
        // fills four, "0,40,0,20px" fills five.
        if (std::sscanf(text.c_str(), "%f,%f,%f,%f%c", &l, &t, &r, &b, &rest) != 4 ||
            !pixels(l) || !pixels(t) || !pixels(r) || !pixels(b)) {
          throw CLI::ValidationError("--safe-area",
                                     "expects LEFT,TOP,RIGHT,BOTTOM pixels, not '" + text + "'");
        }
        options.safeInsets = {l, t, r, b};
      },
      "pixels at the window's left, top, right and bottom the UI keeps clear of, as a phone's "
      "cutouts ask (default 0,0,0,0)");
  cli.add_option("--render-scale", options.renderScale,
                 "draw the 3D view at this fraction of the window's resolution, 0.25 to 1, "
                 "under a full-resolution UI (default 1)")
      ->check(RenderScale())
      ->excludes("--headless");
}

}  // namespace

std::optional<int> CommandLine::Parse(int argc, char** argv, Options& options) {
  CLI::App cli{"Turnbuckle: a 3D wrestling and brawling game", "turnbuckle"};
  AddOptions(cli, options);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "turnbuckle: " << e.what() << " (see --help)\n";
    return 2;
  }
  // Runs only after a successful parse, so --help never depends on whether the files can be
  // written.
  if (std::string why = CheckOutputFiles(options); !why.empty()) {
    std::cerr << "turnbuckle: " << why << "\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
