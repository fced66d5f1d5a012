#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/input/INPUTACTION.h"

namespace eng {
class ScriptCommandTable;
}

namespace game {

// What the game's script verbs (press, hold, stick, autoplay) accept, apart
// from what they do: the words a script line may give each of them. Free of
// the scenes, the controls and the bot, so the script fuzzer reads scripts
// through these very checks.
class ScriptVerbChecks {
 public:
  using Args = std::vector<std::string>;

  // Each is empty when the words make a command, else what is wrong with them.
  static std::string Press(const Args& args);
  static std::string Hold(const Args& args);
  static std::string Stick(const Args& args);
  static std::string Autoplay(const Args& args);

  // The seed of `autoplay on SEED`: a whole number from 0.
  static std::optional<std::uint64_t> Seed(const std::string& word);
  // PUNCH, KICK, JUMP, DEFEND or WEAPONATTACK.
  static std::optional<INPUTACTION> ActionFromName(std::string_view name);

  // Every verb with its check and an action that does nothing, for a reader
  // that only parses (the fuzzer).
  static void RegisterChecksOnly(eng::ScriptCommandTable& table);
};

}  // namespace game
