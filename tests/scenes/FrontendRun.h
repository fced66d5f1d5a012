#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/platform/GameHost.h"

namespace frontendtest {

// A whole run of the program in this process from its first scene, with the
// saved progress in a file of its own and a script to drive it. "Game" is a
// bare stand-in unless the fight scene is registered.
//
// Two script verbs carry a match to its end whatever the level's waves:
// "lethal" makes every blow of the player's chains lethal; "close-in", run
// every few tenths of a second, walks the player toward the nearest opponent
// on its feet (or, with none in the ring, into the next wave's area) and
// punches once in reach, turning down the rewarded-video offer should it
// come. Both do nothing while no fight is running. "note-fighter" adds the
// fighter the spawn point chose to `fighters`; "dismiss-objective" presses
// the objective dialog's OK where the mode shows that dialog.
class FrontendRun : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  eng::HostOptions Headless(const std::string& script);
  int Run(eng::HostOptions options);
  std::vector<nlohmann::json> Dumps() const;
  nlohmann::json SavedFile() const;
  void Preset(const nlohmann::json& values);
  // What an earlier match in this process left in the game's statics: the
  // flags, the opponents' list and the tag partners' last attackers.
  static void ForgetLastMatch();

  std::filesystem::path prefsFile;
  std::vector<std::string> fighters;
  std::ostringstream out;
  eng::LogCapture log;
  std::unique_ptr<eng::GameHost> host;
};

// The lines of a script that fights from `from` to `until` run seconds.
std::string FightScript(double from, double until);

}  // namespace frontendtest
