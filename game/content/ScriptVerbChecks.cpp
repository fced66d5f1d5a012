/*
 * Checks the words of four script verbs before anything acts on them. Each verb's check tests the
 * word count first, then hands single words to the shared helpers, and returns an empty string or
 * a message for the script's writer. Seed and ActionFromName return the parsed value itself, so
 * code that runs a verb can read its words by the same rules.
 */
#include "game/content/ScriptVerbChecks.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <utility>

#include "engine/platform/ScriptCommandTable.h"
#include "engine/platform/ScriptParser.h"

namespace game {

namespace {

constexpr std::array<std::pair<const char*, INPUTACTION>, 5> kActions = {{
    {"PUNCH", INPUTACTION::PUNCH},
    {"KICK", INPUTACTION::KICK},
    {"JUMP", INPUTACTION::JUMP},
    {"DEFEND", INPUTACTION::DEFEND},
    {"WEAPONATTACK", INPUTACTION::WEAPONATTACK},
}};
// Written out by hand for the messages: an action added to kActions has to be added here too.
constexpr const char* kActionList = "PUNCH, KICK, JUMP, DEFEND or WEAPONATTACK";
constexpr const char* kAutoplayUsage =
    "autoplay on [SEED] | off | route NAME [until OBJECT]... | standing NAME... | roam on|off | "
    "fight on|off";

std::string CheckAction(const std::string& verb, const std::string& word) {
  if (ScriptVerbChecks::ActionFromName(word)) return {};
  return fmt::format("{}: no action named '{}' (expected {})", verb, word, kActionList);
}

std::string CheckSeconds(const std::string& verb, const std::string& forWord,
                         const std::string& word) {
  if (forWord != "for") return fmt::format("{}: expected 'for' before the seconds", verb);
  std::optional<double> seconds = eng::ScriptParser::ParseNumber(word);
  // Zero seconds pass; a negative number, or a word that is no number, does not.
  if (!seconds || *seconds < 0.0) return fmt::format("{}: bad seconds '{}'", verb, word);
  return {};
}

// Menu buttons to tap, each perhaps followed by "until OBJECT".
std::string CheckRoute(const ScriptVerbChecks::Args& words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] != "until") continue;
    // In "SHOP until PANEL" the 'until' at index 1 has a button before it and an object after it.
    // It is refused as the first word, as the last word, or when followed by another 'until'.
    if (i == 0 || i + 1 >= words.size() || words[i + 1] == "until") {
      return "autoplay route: 'until' goes between a button and an object: B until O";
    }
    // Steps over the object, which has just been checked as the partner of this 'until'.
    ++i;
  }
  return {};
}

}  // namespace

std::string ScriptVerbChecks::Press(const Args& args) {
  if (args.size() != 1) return "press needs one action: press ACTION";
  return CheckAction("press", args[0]);
}

std::string ScriptVerbChecks::Hold(const Args& args) {
  // The exact count has to be settled first, since the lines below index the words without a
  // bounds check.
  if (args.size() != 3) return "hold needs an action and seconds: hold ACTION for S";
  if (std::string why = CheckAction("hold", args[0]); !why.empty()) return why;
  return CheckSeconds("hold", args[1], args[2]);
}

std::string ScriptVerbChecks::Stick(const Args& args) {
  if (args.size() != 4) return "stick needs a direction and seconds: stick X Y for S";
  // X and Y only have to be numbers; no range is applied to them here.
  for (int i = 0; i < 2; ++i) {
    if (!eng::ScriptParser::ParseNumber(args[i])) {
      return fmt::format("stick: bad direction '{}'", args[i]);
    }
  }
  return CheckSeconds("stick", args[2], args[3]);
}

std::string ScriptVerbChecks::Autoplay(const Args& args) {
  if (args.empty()) return fmt::format("autoplay needs a word: {}", kAutoplayUsage);
  // A known word with the wrong number of arguments, such as "route" alone or "off now", matches
  // no branch below and ends at the usage message.
  const std::string& what = args[0];
  if (what == "on" && args.size() <= 2) {
    if (args.size() == 2 && !Seed(args[1])) {
      return fmt::format("autoplay on: bad seed '{}' (a whole number from 0)", args[1]);
    }
    return {};
  }
  if (what == "off" && args.size() == 1) return {};
  if (what == "route" && args.size() > 1) return CheckRoute({args.begin() + 1, args.end()});
  // The names are taken as they come; nothing here can tell whether such objects exist.
  if (what == "standing" && args.size() > 1) return {};
  const bool switched = args.size() == 2 && (args[1] == "on" || args[1] == "off");
  if ((what == "roam" || what == "fight") && switched) return {};
  return fmt::format("autoplay: expected {}", kAutoplayUsage);
}

std::optional<std::uint64_t> ScriptVerbChecks::Seed(const std::string& word) {
  // Parsed as a double, then tested for being whole: 12.5 cast to an integer and back gives 12,
  // which differs, so it is refused. The range tests stand before the cast because || stops at the
  // first that holds.
  std::optional<double> n = eng::ScriptParser::ParseNumber(word);
  // Below 2^64 as a double, so the cast back is defined.
  if (!n || *n < 0 || *n >= 18446744073709551616.0 ||
      *n != static_cast<double>(static_cast<std::uint64_t>(*n))) {
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(*n);
}

std::optional<INPUTACTION> ScriptVerbChecks::ActionFromName(std::string_view name) {
  for (const auto& [actionName, action] : kActions) {
    // The match is exact, capitals included: "punch" finds nothing.
    if (name == actionName) return action;
  }
  return std::nullopt;
}

void ScriptVerbChecks::RegisterChecksOnly(eng::ScriptCommandTable& table) {
  const auto nothing = [](const eng::ScriptCommand&, eng::ScriptRunner&) {};
  table.Register("press", Press, nothing);
  table.Register("hold", Hold, nothing);
  table.Register("stick", Stick, nothing);
  table.Register("autoplay", Autoplay, nothing);
}

}  // namespace game
