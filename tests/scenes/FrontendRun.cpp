#include "FrontendRun.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/content/Content.h"
#include "game/state/GameConstants.h"

namespace frontendtest {

namespace {

// The run state as the program starts, to put back after each run.
struct RunState {
  int levelNo = game::GameConstants::levelNo;
  int carNo = game::GameConstants::carNo;
  int mode = game::GameConstants::mode;
  int onevsoneobject = game::GameConstants::onevsoneobject;
  bool isvideoplayed = game::GameConstants::isvideoplayed;
  bool goingToLevelSelection = game::GameConstants::goingToLevelSelection;
  bool isGameMusic = game::GameConstants::isGameMusic;
  bool isGameSound = game::GameConstants::isGameSound;

  void Write() const {
    game::GameConstants::levelNo = levelNo;
    game::GameConstants::carNo = carNo;
    game::GameConstants::mode = mode;
    game::GameConstants::onevsoneobject = onevsoneobject;
    game::GameConstants::isvideoplayed = isvideoplayed;
    game::GameConstants::goingToLevelSelection = goingToLevelSelection;
    game::GameConstants::isGameMusic = isGameMusic;
    game::GameConstants::isGameSound = isGameSound;
  }
};
const RunState kAtStart;

}  // namespace

void FrontendRun::SetUp() {
  kAtStart.Write();
  eng::Input::Reset();
  eng::Time::Reset();
  eng::Random::Seed(1);
  eng::Application::ClearOpenedUrls();
  eng::Resources::SetDataDirectory(TURNBUCKLE_DATA_DIR);
  game::Content::RegisterAll();
  if (!eng::SceneManager::IsRegistered("Game")) {
    eng::SceneManager::Register("Game", [](eng::Scene&) {});
  }
  prefsFile = std::filesystem::temp_directory_path() /
              ("turnbuckle-" + std::to_string(::getpid()) + "-frontend-run.json");
  std::filesystem::remove(prefsFile);
  eng::Prefs::Open(prefsFile);
}

void FrontendRun::TearDown() {
  host.reset();
  eng::Application::ResetQuit();
  eng::Application::ClearOpenedUrls();
  eng::Input::Reset();
  eng::Prefs::Close();
  std::filesystem::remove(prefsFile);
  kAtStart.Write();
}

eng::HostOptions FrontendRun::Headless(const std::string& script) {
  eng::HostOptions o;
  o.headless = true;
  o.firstScene = game::Content::FirstScene();
  o.scriptText = script;
  o.touchBindingsFile = std::string(TURNBUCKLE_DATA_DIR) + "/touch-bindings.json";
  o.out = &out;
  return o;
}

int FrontendRun::Run(eng::HostOptions options) {
  host = std::make_unique<eng::GameHost>(std::move(options));
  return host->Run();
}

std::vector<nlohmann::json> FrontendRun::Dumps() const {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

nlohmann::json FrontendRun::SavedFile() const {
  std::ifstream in(prefsFile);
  if (!in) return nlohmann::json::object();
  return nlohmann::json::parse(in);
}

void FrontendRun::Preset(const nlohmann::json& values) {
  eng::Prefs::Close();
  std::ofstream(prefsFile) << values.dump();
  eng::Prefs::Open(prefsFile);
}

}  // namespace frontendtest
