/*
 * Drives whole runs of the program for the scene tests and puts the process's shared state back
 * afterwards. Set-up resets the engine's statics, adds the extra script verbs to the shared
 * command table and opens a fresh prefs file. A test then builds options from a script and runs a
 * host, which stays alive so the test can look at it beside the dumped lines and the saved file.
 * The fighting verbs find the player and its target by searching the live scene at each call, and
 * act by passing on to the table's own stick and press verbs. Tear-down undoes the registrations,
 * since the table and the game's statics outlive the fixture.
 */
#include "FrontendRun.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/ScriptCommandTable.h"
#include "engine/platform/ScriptRunner.h"
#include "fixtures/TempPath.h"
#include "game/content/Content.h"
#include "game/enemies/AreaColliderTrigger.h"
#include "game/enemies/EnemyManager.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/PlayerCombat.h"
#include "game/fighters/PlayerMovement.h"
#include "game/match/CheatPartner.h"
#include "game/match/EnemyCheatPartner.h"
#include "game/match/PlayerSpawnPoint.h"
#include "game/state/GameConstants.h"

namespace frontendtest {

namespace {

// The run state as the program starts, to put back after each run.
struct RunState {
  // Each initializer copies the live static at the moment a RunState is built. A field added here
  // needs its line in Write() too, or it is saved and never put back.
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

constexpr float kReach = 1.1f;     // metres along X within which a jab lands
constexpr float kIntoArea = 0.3f;  // an area is walked into this far

bool FightRunning() {
  using game::GameConstants;
  return GameConstants::isGameStarted && !GameConstants::isGameOver && !GameConstants::isGamePause;
}

// Changes the damage in the combo records of the player found now, so it has to run once the
// player is in the scene; before that it does nothing.
void Lethal(const eng::ScriptCommand&, eng::ScriptRunner&) {
  eng::SceneObject* player = eng::SceneObject::FindWithTag("Player");
  auto* combat = player ? player->GetComponent<game::PlayerCombat>() : nullptr;
  if (!combat) return;
  for (auto* chain : {&combat->PunchCombo, &combat->KickCombo}) {
    for (auto& record : *chain) record->damage = 1000;
  }
}

// The X of the nearest opponent still standing, else of an open wave area
// (which `isArea` tells: that one is walked into, not up to).
std::optional<float> TargetX(float from, bool& isArea) {
  isArea = false;
  // Stays empty until the first candidate. From 2, candidates at 5 and -0.5 lie 3 and 2.5 away, so
  // -0.5 wins; on a tie the earlier one stays.
  std::optional<float> best;
  auto consider = [&](float x) {
    if (!best || std::abs(x - from) < std::abs(*best - from)) best = x;
  };
  for (eng::SceneObject* unit : eng::SceneObject::FindGameObjectsWithTag("Enemy")) {
    auto* health = unit->GetComponent<game::HealthSystem>();
    if (health && !health->isDead()) consider(unit->transform().position().x);
  }
  if (best) return best;
  // Areas count only when no opponent is standing. The flag stays true even when no area is found
  // either, so the caller checks the result first.
  isArea = true;
  for (game::AreaColliderTrigger* area : eng::FindObjectsOfType<game::AreaColliderTrigger>()) {
    consider(area->gameObject()->transform().position().x);
  }
  return best;
}

void Run(const eng::ScriptCommand& at, eng::ScriptRunner& runner, std::string verb,
         std::vector<std::string> args) {
  // Calls the other verb's action directly, under the calling line's number and time. A verb
  // missing from the table is skipped silently.
  const auto* entry = eng::ScriptCommandTable::Game().Find(verb);
  if (entry)
    entry->action({at.line, at.time, at.relative, std::move(verb), std::move(args)}, runner);
}

// A finger of its own, apart from the taps' and the controls' ids.
constexpr int kHelperPointer = 990;

// A tap on the button when it is there to press.
bool TapIfShown(eng::ScriptRunner& runner, const std::string& name) {
  if (!runner.host().PressWidget(name, kHelperPointer)) return false;
  // The release waits for the next frame, so the button sees a press and a release in separate
  // frames.
  runner.NextFrame([&runner] { runner.host().ReleasePointer(kHelperPointer); });
  return true;
}

// The rewarded-video offer stops the match until it is answered.
bool TurnDownAnOffer(eng::ScriptRunner& runner) {
  return TapIfShown(runner, "VideoNoButton");
}

void CloseIn(const eng::ScriptCommand& command, eng::ScriptRunner& runner) {
  eng::SceneObject* player = eng::SceneObject::FindWithTag("Player");
  // The offer is looked for only while a fight runs, and turning it down uses up this call; the
  // next close-in moves on.
  if (!player || !FightRunning() || TurnDownAnOffer(runner)) return;
  const float x = player->transform().position().x;
  bool isArea = false;
  const std::optional<float> target = TargetX(x, isArea);
  if (!target) return;
  const float dx = *target - x;
  if (isArea && std::abs(dx) > kIntoArea) {
    Run(command, runner, "stick", {dx < 0 ? "1" : "-1", "0", "for", "0.3"});
    return;
  }
  // Screen right is world -X; the movement's direction is a sign along X.
  const char* toward = dx < 0 ? "1" : "-1";
  auto* movement = player->GetComponent<game::PlayerMovement>();
  // 0 stands for no side, which makes the product below 0 and so leads to a turn, not a punch.
  const int facing = movement ? static_cast<int>(movement->getCurrentDirection()) : 0;
  if (std::abs(dx) > kReach) {
    // With the player at 2 and the target at 5, dx is 3 and the stick goes to -1. The 0.3 s hold
    // ends before the next close-in, 0.35 s later.
    Run(command, runner, "stick", {toward, "0", "for", "0.3"});
  } else if (facing * dx <= 0) {
    // Turn to face it; a player who never touched the stick yet faces no side.
    Run(command, runner, "stick", {toward, "0", "for", "0.05"});
  } else {
    // Reached only when facing and dx share a sign: facing 1 with dx 0.8 punches, facing -1 turns
    // first.
    Run(command, runner, "press", {"PUNCH"});
  }
}

}  // namespace

std::string FightScript(double from, double until) {
  std::string text = fmt::format("at {} lethal\n", from);
  // FightScript(1.0, 2.0) gives lethal at 1, then close-in at 1.10, 1.45 and 1.80; `until` itself
  // is left out.
  for (double t = from + 0.1; t < until; t += 0.35) text += fmt::format("at {:.2f} close-in\n", t);
  return text;
}

void FrontendRun::ForgetLastMatch() {
  game::GameConstants::ResetAllStatic2();
  game::EnemyManager::enemyList.clear();
  game::CheatPartner::inflictorOfPlayer = nullptr;
  game::EnemyCheatPartner::InflictorPlayer = nullptr;
}

void FrontendRun::SetUp() {
  // Restores only the fields of RunState. The match flags and lists need ForgetLastMatch, which a
  // fixture that fights calls itself.
  kAtStart.Write();
  eng::Input::Reset();
  eng::Time::Reset();
  eng::Random::Seed(1);
  eng::Application::ClearOpenedUrls();
  eng::Resources::SetDataDirectory(TURNBUCKLE_DATA_DIR);
  game::Content::RegisterAll();
  const auto noArgs = [](const std::vector<std::string>&) { return std::string(); };
  eng::ScriptCommandTable::Game().Register("lethal", noArgs, Lethal);
  eng::ScriptCommandTable::Game().Register("close-in", noArgs, CloseIn);
  fighters.clear();
  eng::ScriptCommandTable::Game().Register(
      "dismiss-objective", noArgs, [](const eng::ScriptCommand&, eng::ScriptRunner& runner) {
        TapIfShown(runner, "ObjectiveOkButton");
      });
  // The action captures this fixture, so TearDown must unregister it before the fixture is gone.
  eng::ScriptCommandTable::Game().Register(
      "note-fighter", noArgs, [this](const eng::ScriptCommand&, eng::ScriptRunner&) {
        auto* spawn = eng::FindObjectOfType<game::PlayerSpawnPoint>();
        const eng::SceneTemplate* chosen = spawn ? spawn->defaultPlayerPrefab : nullptr;
        // Adds an entry even when no fighter is found, so the list keeps one entry for each
        // note-fighter that ran.
        fighters.push_back(chosen ? chosen->name : "<none>");
      });
  if (!eng::SceneManager::IsRegistered("Game")) {
    eng::SceneManager::Register("Game", [](eng::Scene&) {});
  }
  prefsFile = testing_support::TempPath("frontend-run.json");
  // A file left at this path would otherwise be loaded as saved progress, and a first run would
  // not be one.
  std::filesystem::remove(prefsFile);
  eng::Prefs::Open(prefsFile);
}

void FrontendRun::TearDown() {
  // The host goes first, while the prefs and the verbs it ran with are still in place.
  host.reset();
  eng::ScriptCommandTable::Game().Unregister("lethal");
  eng::ScriptCommandTable::Game().Unregister("close-in");
  eng::ScriptCommandTable::Game().Unregister("note-fighter");
  eng::ScriptCommandTable::Game().Unregister("dismiss-objective");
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
  // On a second run in one test the new host is built before the old one is destroyed. `out` is
  // not cleared, so its lines add up.
  host = std::make_unique<eng::GameHost>(std::move(options));
  return host->Run();
}

std::vector<nlohmann::json> FrontendRun::Dumps() const {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out.str());
  // Every line must be JSON; parse throws on anything else, an empty line included.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

nlohmann::json FrontendRun::SavedFile() const {
  std::ifstream in(prefsFile);
  // No file reads as an empty object, not null, so it can be compared with a set of keys.
  if (!in) return nlohmann::json::object();
  return nlohmann::json::parse(in);
}

void FrontendRun::Preset(const nlohmann::json& values) {
  eng::Prefs::Close();
  // The temporary stream closes at the end of this statement, so the text is on file before Open
  // reads it. Call this before Run.
  std::ofstream(prefsFile) << values.dump();
  eng::Prefs::Open(prefsFile);
}

}  // namespace frontendtest
