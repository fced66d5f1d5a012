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
class FrontendRun : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  eng::HostOptions Headless(const std::string& script);
  int Run(eng::HostOptions options);
  std::vector<nlohmann::json> Dumps() const;
  nlohmann::json SavedFile() const;
  void Preset(const nlohmann::json& values);

  std::filesystem::path prefsFile;
  std::ostringstream out;
  eng::LogCapture log;
  std::unique_ptr<eng::GameHost> host;
};

}  // namespace frontendtest
