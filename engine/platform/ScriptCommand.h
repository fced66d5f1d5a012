#pragma once

#include <string>
#include <vector>

namespace eng {

// One line of a run script: `at TIME VERB ARGS...`.
struct ScriptCommand {
  int line = 0;       // 1-based, for messages
  double time = 0.0;  // run seconds it is due at (offset when `relative`)
  bool relative = false;
  std::string verb;
  std::vector<std::string> args;
};

}  // namespace eng
