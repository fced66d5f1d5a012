#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ScriptCommand.h"
#include "engine/platform/ScriptCommandTable.h"

namespace eng {

// Reads run scripts:
//   at 2.6 tap PlayButton      # comment
//   at +0.5 key Escape         (relative to the line before, or to the moment it is read)
// Engine verbs: tap NAME, key KEY, pointer down|drag|up X Y [ID], dump-state,
// screenshot FILE, quit, pref KEY INTEGER (writes a saved value, as play
// would); further verbs come from a ScriptCommandTable.
class ScriptParser {
 public:
  struct LineResult {
    std::optional<ScriptCommand> command;  // empty for blank and comment lines
    std::string error;                     // "script line N: ..." when the line is bad
  };
  struct Result {
    std::vector<ScriptCommand> commands;  // times resolved, in order
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
  };

  explicit ScriptParser(const ScriptCommandTable& gameCommands = ScriptCommandTable::Game())
      : gameCommands_(gameCommands) {}

  // A bad script says what is wrong with its first lines and how many more
  // there are, never a line for each of millions.
  static constexpr std::size_t kMostErrors = 10;
  // An echoed word is cut at this many characters, so an error stays one short line.
  static constexpr std::size_t kLongestEcho = 60;

  LineResult ParseLine(std::string_view text, int lineNumber) const;
  // A whole script: relative times count from the line before; times may not go back.
  Result Parse(std::string_view text) const;

  // A script file's text; empty, with `why` said, when it is not a regular
  // file that can be read (a folder, a FIFO or /dev/zero would throw, block
  // or never end).
  static std::optional<std::string> ReadFile(const std::string& file, std::string& why);

  static bool IsEngineVerb(std::string_view verb);
  static std::optional<double> ParseNumber(std::string_view word);

 private:
  std::string CheckArgs(const std::string& verb, const std::vector<std::string>& args) const;

  const ScriptCommandTable& gameCommands_;
};

}  // namespace eng
