#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ScriptCommand.h"

namespace eng {

class ScriptRunner;

// Script verbs beyond the engine's own (the game adds `press`, `stick`, ...).
// Each verb checks its words when the script is read, so a bad line stops the
// run before it starts, and acts when its time comes.
class ScriptCommandTable {
 public:
  // Empty when the words are fine, else what is wrong with them.
  using Check = std::function<std::string(const std::vector<std::string>& args)>;
  using Action = std::function<void(const ScriptCommand& command, ScriptRunner& runner)>;
  struct Entry {
    Check check;
    Action action;
  };

  // The table the game fills at start-up.
  static ScriptCommandTable& Game();

  void Register(std::string verb, Check check, Action action);
  void Unregister(std::string_view verb);
  const Entry* Find(std::string_view verb) const;

 private:
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace eng
