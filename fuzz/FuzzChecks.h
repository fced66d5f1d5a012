#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Prefs.h"
#include "engine/platform/ScriptCommandTable.h"
#include "engine/platform/ScriptParser.h"
#include "game/content/ScriptVerbChecks.h"

// What must hold for any input, checked by the fuzz targets and by the test
// that replays their corpus; a broken rule aborts with its name.
namespace fuzz {

inline void Require(bool ok, const char* rule) {
  if (ok) return;
  std::fprintf(stderr, "broken: %s\n", rule);
  std::abort();
}

inline bool OneLine(std::string_view text) {
  return !text.empty() && text.find_first_of("\r\n") == std::string_view::npos;
}

// Keys the game reads as integers, for the reader's rule on them.
inline bool IntegerKey(std::string_view key) {
  return key == "cash" || key == "unlocklevel" || key == "rateus" || key == "car0";
}

// A saved file either loads, and then saves and loads back to the same store,
// or is refused with a one-line reason and leaves the store empty. Both in
// memory and through the game's own reader and writer, on a file.
inline void CheckSavedFile(std::string_view text) {
  eng::Prefs::SetIntegerKeys(&IntegerKey);
  eng::PrefsWriter::SetSyncForTesting([](int) { return 0; });
  std::string problem;
  if (!eng::Prefs::Load(text, problem)) {
    Require(OneLine(problem), "a refused file is explained on one line");
    Require(eng::Prefs::ToJson().empty(), "a refused file leaves no values");
  } else {
    const nlohmann::json loaded = eng::Prefs::ToJson();
    const std::string saved = loaded.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    Require(eng::Prefs::Load(saved, problem), "what was loaded saves to a readable file");
    Require(eng::Prefs::ToJson() == loaded, "a saved store loads back the same");
  }

  namespace fs = std::filesystem;
  static const fs::path dir =
      fs::temp_directory_path() / ("turnbuckle-fuzz-prefs-" + std::to_string(::getpid()));
  const fs::path file = dir / "prefs.json";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(file, std::ios::binary) << text;
  eng::Prefs::Open(file);
  const bool read = fs::exists(file);  // else it was set aside
  const nlohmann::json loaded = eng::Prefs::ToJson();
  Require(read || loaded.empty(), "a file set aside leaves no values");
  eng::Prefs::SetInt("fuzz", 1);  // a save has something to write
  Require(eng::Prefs::Save(), "what the reader took the writer writes");
  eng::Prefs::Close();
  eng::Prefs::Open(file);
  Require(fs::exists(file), "what the game wrote it reads again");
  nlohmann::json expected = loaded;
  expected["fuzz"] = 1;
  Require(eng::Prefs::ToJson() == expected, "what is written is read back equal");
  eng::Prefs::Close();
  eng::Prefs::SetIntegerKeys(nullptr);
  eng::PrefsWriter::SetSyncForTesting(nullptr);
  fs::remove_all(dir);
}

// The game's own verbs (press, hold, stick, autoplay) with their real checks;
// their actions do nothing here.
inline const eng::ScriptCommandTable& GameVerbs() {
  static const eng::ScriptCommandTable table = [] {
    eng::ScriptCommandTable t;
    game::ScriptVerbChecks::RegisterChecksOnly(t);
    return t;
  }();
  return table;
}

// A script either parses, with times that never go back, or every fault is
// one line that names its line number. Read as the game reads it: from a
// file, through the game's verbs.
inline void CheckScript(std::string_view input) {
  // Read back from a file, as `--script FILE` reads it.
  namespace fs = std::filesystem;
  static const fs::path file =
      fs::temp_directory_path() / ("turnbuckle-fuzz-script-" + std::to_string(::getpid()));
  std::ofstream(file, std::ios::binary | std::ios::trunc) << input;
  std::string why;
  const std::optional<std::string> text = eng::ScriptParser::ReadFile(file.string(), why);
  fs::remove(file);
  Require(text && *text == input, "a script file reads back as it was written");
  const eng::ScriptParser::Result result = eng::ScriptParser(GameVerbs()).Parse(*text);
  for (std::size_t i = 0; i < result.errors.size(); ++i) {
    const std::string& error = result.errors[i];
    Require(OneLine(error), "a script fault is one line");
    const bool count =
        i == eng::ScriptParser::kMostErrors && error.ends_with("more bad lines not shown");
    Require(error.starts_with("script line ") || count, "a script fault names its line");
    Require(error.size() < 400, "a script fault is a short line");
  }
  Require(result.errors.size() <= eng::ScriptParser::kMostErrors + 1,
          "a bad script gives a few lines");
  double previous = 0.0;
  for (const eng::ScriptCommand& command : result.commands) {
    Require(command.time >= previous, "command times never go back");
    previous = command.time;
  }
}

}  // namespace fuzz
