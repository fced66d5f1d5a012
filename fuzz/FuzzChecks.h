#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Prefs.h"
#include "engine/platform/ScriptParser.h"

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

// A saved file either loads, and then saves and loads back to the same store,
// or is refused with a one-line reason and leaves the store empty.
inline void CheckSavedFile(std::string_view text) {
  std::string problem;
  if (!eng::Prefs::Load(text, problem)) {
    Require(OneLine(problem), "a refused file is explained on one line");
    Require(eng::Prefs::ToJson().empty(), "a refused file leaves no values");
    return;
  }
  const nlohmann::json loaded = eng::Prefs::ToJson();
  const std::string saved = loaded.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  Require(eng::Prefs::Load(saved, problem), "what was loaded saves to a readable file");
  Require(eng::Prefs::ToJson() == loaded, "a saved store loads back the same");
}

// A script either parses, with times that never go back, or every fault is
// one line that names its line number.
inline void CheckScript(std::string_view text) {
  const eng::ScriptParser::Result result = eng::ScriptParser().Parse(text);
  for (const std::string& error : result.errors) {
    Require(OneLine(error), "a script fault is one line");
    Require(error.starts_with("script line "), "a script fault names its line");
  }
  double previous = 0.0;
  for (const eng::ScriptCommand& command : result.commands) {
    Require(command.time >= previous, "command times never go back");
    previous = command.time;
  }
}

}  // namespace fuzz
