#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "FrontendRun.h"

namespace frontendtest {

// A whole run played by the bot from the program's first scene, with the
// saved progress in a file of its own. A watch between frames can end the
// run (or steer the bot) once it has seen what it waited for.
class BotRun : public FrontendRun {
 public:
  // The route to career level n on the level-selection strip (three a page).
  static std::string LevelRoute(int level);
  static int Price(int fighter);  // counted from 1, from the shipped data

 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs until the watch says stop (or `seconds` pass); the exit code.
  int Play(const std::string& script, double seconds, std::function<bool()> done);

  // "won" or "lost" for each match the bot played, in order.
  std::vector<std::string> Results() const;
  std::vector<std::string> ErrorLines() const;
  double simulatedSeconds = 0.0;
  double wallSeconds = 0.0;
};

}  // namespace frontendtest
