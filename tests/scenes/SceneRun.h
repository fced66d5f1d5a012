#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/platform/GameHost.h"

namespace scenetest {

// A whole run of the game in this process, as the program makes it: the
// game's content registered, the scene "Game" (or "Training") first, a
// script to drive it.
class SceneRun : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  eng::HostOptions Headless(const std::string& script);
  // The same, starting at the training scene with the sparring dummy.
  eng::HostOptions Training(const std::string& script);
  int Run(eng::HostOptions options);
  std::vector<nlohmann::json> Dumps() const;
  // The unit of that name in a dump line.
  static nlohmann::json Unit(const nlohmann::json& dump, const std::string& name);

  std::ostringstream out;
  eng::LogCapture log;
  std::unique_ptr<eng::GameHost> host;
};

}  // namespace scenetest
