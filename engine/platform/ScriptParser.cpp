/*
 * Turns script text into commands with absolute times, or into messages that name the bad line.
 * Parse hands each line to ParseLine, which splits it into words, reads the time and lets
 * CheckArgs judge the rest: the engine's verbs here, others by the game's command table. No
 * command is carried out, so faults are known before anything acts. Parse also keeps the times
 * from running backwards, which a single line cannot show.
 */
#include "engine/platform/ScriptParser.h"

#include <algorithm>

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/input/KeyCode.h"

namespace eng {

namespace {

std::vector<std::string> Words(std::string_view text) {
  // A '#' starts a comment even inside a word: `tap A#1` taps A. Without one, find gives npos and
  // the whole line stays.
  text = text.substr(0, text.find('#'));
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A fault names the words of the line; one of a megabyte would make the line
// as long. Each quoted word past kLongestEcho characters keeps its start.
std::string CutLongWords(const std::string& why) {
  std::string out;
  std::size_t i = 0;
  while (i < why.size()) {
    const std::size_t open = why.find('\'', i);
    const std::size_t close = open == std::string::npos ? open : why.find('\'', open + 1);
    // No complete pair of quotes is left; the rest is copied as it stands after the loop.
    if (close == std::string::npos) break;
    out.append(why, i, open + 1 - i);
    const std::size_t length = close - open - 1;
    if (length > ScriptParser::kLongestEcho) {
      out.append(why, open + 1, ScriptParser::kLongestEcho);
      out += fmt::format("... ({} characters)", length);
    } else {
      out.append(why, open + 1, length);
    }
    out += '\'';
    i = close + 1;
  }
  out.append(why, i, std::string::npos);
  // A word with a quote of its own throws the pairs above off: the whole
  // fault is held to a few echoes' length as well.
  constexpr std::size_t kLongestFault = 4 * ScriptParser::kLongestEcho;
  if (out.size() > kLongestFault) {
    const std::size_t length = out.size();
    out.resize(kLongestFault);
    out += fmt::format("... ({} characters)", length);
  }
  return out;
}

// The whole word as a decimal number. The web's libc++ has no floating-point
// from_chars; strtod is held to the same form there (no sign '+', no hex, no blanks).
std::optional<double> ParseDouble(std::string_view word) {
  double value = 0.0;
#if defined(__cpp_lib_to_chars)
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character it cannot use: `1.5x` gives 1.5 with `end` at the x,
  // so only the second test refuses it.
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
#else
  const std::string text(word);
  // Leaving 'x' and '+' out of the set shuts out hex and plus signs. The letters of inf and nan
  // pass, as they do with from_chars; ParseNumber refuses those values.
  if (text.empty() || text.find_first_not_of("0123456789.-eEinfatyINFATY") != std::string::npos) {
    return std::nullopt;
  }
  char* end = nullptr;
  // strtod reports a range error only through errno and never clears it, so an old value would
  // condemn a good number.
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE) return std::nullopt;
#endif
  return value;
}

// The whole word must be an int: `3000000000` overflows where int has 32 bits, and `+5` fails
// because from_chars takes no plus sign.
bool IsInteger(std::string_view word) {
  int value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size();
}

std::string CheckPointer(const std::vector<std::string>& args) {
  const char* usage = "pointer expects down|drag|up X Y [ID]";
  if (args.size() < 3 || args.size() > 4) return usage;
  if (args[0] != "down" && args[0] != "drag" && args[0] != "up") {
    return fmt::format("{}, not '{}'", usage, args[0]);
  }
  for (int i = 1; i <= 2; ++i) {
    if (!ScriptParser::ParseNumber(args[i])) return fmt::format("bad coordinate '{}'", args[i]);
  }
  if (args.size() == 4 && !IsInteger(args[3])) return fmt::format("bad pointer id '{}'", args[3]);
  // Negative ids would pass for the mouse's and end its press.
  if (args.size() == 4 && args[3].starts_with('-')) {
    return fmt::format("bad pointer id '{}' (ids from 0; -1 is the mouse)", args[3]);
  }
  return {};
}

// Returns an empty string when the count is right, as the other checks do; `what` completes the
// sentence "VERB needs ...".
std::string CheckCount(const std::string& verb, const std::vector<std::string>& args,
                       std::size_t count, const char* what) {
  if (args.size() == count) return {};
  if (count == 0) return fmt::format("{} takes nothing after it", verb);
  return fmt::format("{} needs {}", verb, what);
}

}  // namespace

std::optional<double> ScriptParser::ParseNumber(std::string_view word) {
  std::optional<double> value = ParseDouble(word);
  // A nan compares false with everything and would slip past ParseLine's test for negative times;
  // an infinite time would never come due.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// This list and the branches of CheckArgs are kept in step by hand: a new engine verb belongs in
// both.
bool ScriptParser::IsEngineVerb(std::string_view verb) {
  return verb == "tap" || verb == "key" || verb == "pointer" || verb == "dump-state" ||
         verb == "screenshot" || verb == "quit" || verb == "pref";
}

std::string ScriptParser::CheckArgs(const std::string& verb,
                                    const std::vector<std::string>& args) const {
  if (verb == "tap") return CheckCount(verb, args, 1, "one object name");
  if (verb == "key") {
    if (std::string why = CheckCount(verb, args, 1, "one key name"); !why.empty()) return why;
    return KeyFromName(args[0]) ? std::string() : fmt::format("no key named '{}'", args[0]);
  }
  if (verb == "pointer") return CheckPointer(args);
  if (verb == "dump-state" || verb == "quit") return CheckCount(verb, args, 0, "");
  if (verb == "screenshot") return CheckCount(verb, args, 1, "one file name");
  if (verb == "pref") {
    if (std::string why = CheckCount(verb, args, 2, "a key and a whole number"); !why.empty()) {
      return why;
    }
    return IsInteger(args[1]) ? std::string() : fmt::format("bad whole number '{}'", args[1]);
  }
  // The table is asked last, so a game verb named like an engine verb never gets its own check
  // called.
  if (const ScriptCommandTable::Entry* entry = gameCommands_.Find(verb)) {
    // A verb registered without a check accepts any words.
    return entry->check ? entry->check(args) : std::string();
  }
  return fmt::format("unknown command '{}'", verb);
}

std::optional<std::string> ScriptParser::ReadFile(const std::string& file, std::string& why) {
  std::error_code ec;
  // The kind of file is settled before opening: on some systems a folder opens as a stream and
  // fails only when read, and opening a pipe could block.
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) {
    why = "there is no such file";
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    why = std::filesystem::is_directory(status) ? "it is a folder" : "it is not a regular file";
    return std::nullopt;
  }
  // Bytes are taken as they are; the carriage returns of a Windows file do no harm, since Words
  // treats them as blanks.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = "it cannot be opened";
    return std::nullopt;
  }
  std::string text(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) {
    why = "it cannot be read";
    return std::nullopt;
  }
  return text;
}

ScriptParser::LineResult ScriptParser::ParseLine(std::string_view text, int lineNumber) const {
  LineResult result;
  std::vector<std::string> words = Words(text);
  // A blank or comment line gives neither a command nor an error, and callers must allow for that
  // third outcome.
  if (words.empty()) return result;
  auto fail = [&](const std::string& why) {
    result.error = fmt::format("script line {}: {}", lineNumber, CutLongWords(why));
    return result;
  };
  if (words[0] != "at" || words.size() < 2) return fail("expected 'at TIME COMMAND ...'");
  ScriptCommand command;
  command.line = lineNumber;
  std::string_view time = words[1];
  command.relative = time.starts_with('+');
  if (command.relative) time.remove_prefix(1);
  std::optional<double> seconds = ParseNumber(time);
  // The signs are tested on the text because the value can hide them: `+-0` leaves `-0`, which is
  // not below 0.0. `++2` leaves `+2` and is refused too.
  if (!seconds || *seconds < 0.0 || time.starts_with('+') || time.starts_with('-')) {
    return fail(fmt::format("bad time '{}'", words[1]));
  }
  command.time = *seconds;
  if (words.size() < 3) return fail("no command after the time");
  command.verb = words[2];
  command.args.assign(words.begin() + 3, words.end());
  // `relative` is still set and the time still an offset when the command leaves here; Parse
  // resolves both.
  if (std::string why = CheckArgs(command.verb, command.args); !why.empty()) return fail(why);
  result.command = std::move(command);
  return result;
}

ScriptParser::Result ScriptParser::Parse(std::string_view text) const {
  Result result;
  double previous = 0.0;
  int lineNumber = 0;
  std::size_t unshown = 0;
  const auto report = [&](std::string error) {
    // A file that is no script at all could fault at every line, so past kMostErrors the faults
    // are only counted.
    if (result.errors.size() < kMostErrors) {
      result.errors.push_back(std::move(error));
    } else {
      ++unshown;
    }
  };
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    LineResult parsed = ParseLine(line, ++lineNumber);
    if (!parsed.error.empty()) report(std::move(parsed.error));
    if (!parsed.command) continue;
    ScriptCommand& command = *parsed.command;
    // Offsets count from the last accepted line, or from 0 at the start: `at 1`, `at +0.5`, `at
    // +0.5` come to 1, 1.5 and 2.
    if (command.relative) command.time += previous;
    command.relative = false;
    // The slack forgives rounding: `at 0.1`, `at +0.2`, `at 0.3` puts the second at
    // 0.30000000000000004, a hair past the third, which is then raised to it.
    if (command.time + 1e-9 < previous) {
      report(fmt::format("script line {}: time {} is before the line above ({})", lineNumber,
                         command.time, previous));
      // The refused line leaves `previous` alone, so the lines below are measured from the last
      // good one.
      continue;
    }
    // A time a rounding error before the line above runs with it, never before it.
    command.time = std::max(command.time, previous);
    previous = command.time;
    result.commands.push_back(std::move(command));
  }
  if (unshown > 0) {
    // This summary comes on top of the limit, so the list can hold kMostErrors + 1 entries.
    result.errors.push_back(fmt::format("script: {} more bad lines not shown", unshown));
  }
  return result;
}

}  // namespace eng
