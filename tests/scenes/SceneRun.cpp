/*
 * Puts the engine's process-wide state back to a known start around each test, runs the game in
 * this process and reads back what it printed. The member `out` joins the steps: Headless hands
 * its address to the options, Run keeps the host it ran, and Dumps parses the collected text, so
 * Dumps comes after Run.
 */
#include "SceneRun.h"

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/content/Content.h"
#include "game/content/TrainingArenaScene.h"

namespace scenetest {

void SceneRun::SetUp() {
  eng::Prefs::Close();
  eng::Input::Reset();
  eng::Time::Reset();
  eng::Random::Seed(1);
  eng::Resources::SetDataDirectory(TURNBUCKLE_DATA_DIR);
  game::Content::RegisterAll();
}

void SceneRun::TearDown() {
  // The host goes before the engine's statics are reset, so its teardown does not run against
  // state already cleared.
  host.reset();
  eng::Application::ResetQuit();
  eng::Input::Reset();
  eng::Prefs::Close();
}

eng::HostOptions SceneRun::Headless(const std::string& script) {
  eng::HostOptions o;
  o.headless = true;
  o.firstScene = game::TrainingArenaScene::kName;
  o.scriptText = script;
  o.touchBindingsFile = std::string(TURNBUCKLE_DATA_DIR) + "/touch-bindings.json";
  o.out = &out;
  return o;
}

eng::HostOptions SceneRun::Training(const std::string& script) {
  eng::HostOptions o = Headless(script);
  o.firstScene = game::TrainingArenaScene::kName;
  return o;
}

int SceneRun::Run(eng::HostOptions options) {
  host = std::make_unique<eng::GameHost>(std::move(options));
  return host->Run();
}

std::vector<nlohmann::json> SceneRun::Dumps() const {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

nlohmann::json SceneRun::Unit(const nlohmann::json& dump, const std::string& name) {
  for (const auto& u : dump["units"]) {
    if (u["name"] == name) return u;
  }
  // A missing name comes back as JSON null, which callers can tell by is_object().
  return nullptr;
}

}  // namespace scenetest
