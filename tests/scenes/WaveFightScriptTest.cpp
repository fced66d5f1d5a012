#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "SceneRun.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScriptCommandTable.h"
#include "engine/ui/Text.h"
#include "game/content/WaveArenaScene.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyManager.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/PlayerCombat.h"
#include "game/state/GameConstants.h"

namespace scenetest {
namespace {

using nlohmann::json;

// A test-only command: "strong" makes every blow of the player's chains
// lethal, "weaken" leaves the player 5 points.
class WaveFightRun : public SceneRun {
 protected:
  void SetUp() override {
    SceneRun::SetUp();
    // A run before may have won or lost, and its opponents stay registered.
    game::GameConstants::ResetAllStatic2();
    game::GameConstants::levelNo = 3;  // the two-wave fight up the ramp
    game::EnemyManager::enemyList.clear();
    auto& table = eng::ScriptCommandTable::Game();
    const auto noArgs = [](const std::vector<std::string>&) { return std::string(); };
    table.Register("strong", noArgs, [](const eng::ScriptCommand&, eng::ScriptRunner&) {
      auto* combat = eng::SceneObject::FindWithTag("Player")->GetComponent<game::PlayerCombat>();
      for (auto* chain : {&combat->PunchCombo, &combat->KickCombo}) {
        for (auto& record : *chain) record->damage = 1000;
      }
    });
    table.Register("weaken", noArgs, [](const eng::ScriptCommand&, eng::ScriptRunner&) {
      eng::SceneObject::FindWithTag("Player")->GetComponent<game::HealthSystem>()->CurrentHp = 5;
    });
  }
  void TearDown() override {
    eng::ScriptCommandTable::Game().Unregister("strong");
    eng::ScriptCommandTable::Game().Unregister("weaken");
    SceneRun::TearDown();
  }

  // A run that starts at the wave fight, whatever scene the game opens with,
  // the objective read and put away at once.
  eng::HostOptions Fight(const std::string& script) {
    // A touch of the stick turns the player toward the ramp the opponents come from.
    eng::HostOptions o =
        Headless("at 0.2 tap ObjectiveOkButton\nat 0.3 stick 1 0 for 0.1\n" + script);
    o.firstScene = game::WaveArenaScene::kName;
    return o;
  }

  static std::vector<json> Opponents(const json& dump) {
    std::vector<json> out;
    for (const auto& u : dump["units"]) {
      if (u["tag"] == "Enemy") out.push_back(u);
    }
    return out;
  }
};

TEST_F(WaveFightRun, FightOpensWithTheFirstArrivalAndEveryHudPieceFound) {
  // Just after the first arrival has climbed in through the ropes.
  ASSERT_EQ(Run(Fight("at 1.4 dump-state\nat 1.5 quit\n")), 0);
  for (const auto& line : log.lines()) {
    EXPECT_LT(line.level, eng::LogLevel::Warning) << line.text;
  }
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["scene"], "Game");
  EXPECT_EQ(d[0]["screens"], json::array({"TouchScreenControls"}));
  EXPECT_EQ(Unit(d[0], "Player")["state"], "IDLE");
  std::vector<json> in = Opponents(d[0]);
  ASSERT_EQ(in.size(), 1u) << "one enters at once, the others wait";
  EXPECT_NE(in[0]["enemyName"], "");
  EXPECT_EQ(in[0]["tactic"], "ENGAGE");
  EXPECT_EQ(in[0]["engaged"], true);
  EXPECT_TRUE(in[0]["range"].is_string());
  EXPECT_EQ(log.Count("Delay2"), 1);
  EXPECT_EQ(eng::SceneObject::Find("PlayerReamingTExt")->GetComponent<eng::Text>()->text, "2");
  EXPECT_EQ(eng::SceneObject::Find("Timer")->GetComponent<eng::Text>()->text, "0:09");
}

using Lines = std::vector<std::pair<double, std::string>>;

// Script lines in time order: a press of PUNCH every half second through each
// span, merged with the other lines given by their times.
std::string Script(const std::vector<std::pair<double, double>>& punching, Lines lines) {
  for (const auto& [from, to] : punching) {
    for (double t = from; t < to; t += 0.5) lines.emplace_back(t, "press PUNCH");
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text;
  for (const auto& [t, line] : lines) text += fmt::format("at {} {}\n", t, line);
  return text;
}

// Each arrival shows the enemy bar with its ring name at once; the first,
// felled by a lethal jab, keeps it up a moment before the bar hides. When it
// falls depends on its blocks, and it may fall just before the next arrival
// comes in, so the bar is read every tenth of a second.
TEST_F(WaveFightRun, ABlowShowsTheOpponentsBarWithItsName) {
  struct Reading {
    std::string name;  // empty while the bar is hidden
    int felledHp;
  };
  std::vector<Reading> readings;
  eng::ScriptCommandTable::Game().Register(
      "read-bar", [](const std::vector<std::string>&) { return std::string(); },
      [&readings](const eng::ScriptCommand&, eng::ScriptRunner&) {
        eng::SceneObject* name = eng::SceneObject::Find("EnemyName");
        eng::SceneObject* first = eng::SceneObject::Find("Ramp3");
        readings.push_back({name ? name->GetComponent<eng::Text>()->text : "",
                            first ? first->GetComponent<game::HealthSystem>()->CurrentHp : -1});
      });
  // It comes straight at the player once in the ring: read while its body still lies there.
  Lines lines = {{0.5, "read-bar"}, {0.5, "strong"}, {6.0, "dump-state"}, {6.1, "quit"}};
  for (double t = 1.25; t < 6.0; t += 0.1) lines.emplace_back(t, "read-bar");
  const int code = Run(Fight(Script({{1.0, 5.5}}, lines)));
  eng::ScriptCommandTable::Game().Unregister("read-bar");
  ASSERT_EQ(code, 0);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 1u);
  json felled = Unit(d[0], "Ramp3");
  ASSERT_TRUE(felled.is_object());
  EXPECT_EQ(felled["hp"], 0);
  ASSERT_FALSE(readings.empty());
  EXPECT_EQ(readings.front().name, felled["enemyName"]) << "named on its entrance, before any blow";
  auto down = std::find_if(readings.begin(), readings.end(),
                           [](const Reading& r) { return r.felledHp == 0; });
  ASSERT_NE(down, readings.end());
  EXPECT_EQ(down->name, felled["enemyName"]) << "the bar stays up on the felled";
}

// With lethal blows the player stands its ground and meets each arrival of
// the first wave as it walks up, then walks toward the ramp into the second
// wave's area and beats the two waiting there: the level completes.
TEST_F(WaveFightRun, TwoWavesBeatenEndOnLevelComplete) {
  // The second wave climbs in through the ropes before it fights, onto the mat
  // 0.7 m inside them: the player walks into the area but stops short of
  // that, so that it faces them as they come, not the ropes behind it.
  const std::string script = Script({{1.0, 27.5}, {30.5, 40}}, {{0.5, "strong"},
                                                                {28, "dump-state"},
                                                                {28.1, "stick 1 0 for 1.3"},
                                                                {31.5, "dump-state"},
                                                                {45, "dump-state"},
                                                                {45.1, "quit"}});
  ASSERT_EQ(Run(Fight(script)), 0);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 3u);
  // The last one felled may still lie in the ring, on its way out.
  for (const json& o : Opponents(d[0])) {
    EXPECT_EQ(o["hp"], 0) << "the first wave is down: " << o["name"];
    EXPECT_EQ(o["name"].get<std::string>().rfind("RampEnd", 0), std::string::npos)
        << "the second wave still waits";
  }
  EXPECT_EQ(Unit(d[0], "Player")["state"], "IDLE");
  std::vector<json> second = Opponents(d[1]);
  ASSERT_EQ(second.size(), 2u) << "the player walked into the area";
  for (const json& o : second) EXPECT_EQ(o["engaged"], true) << o["name"];
  EXPECT_EQ(d[2]["screens"], json::array({"LevelComplete"}));
  EXPECT_EQ(d[2]["buttons"], json::array({"RateUsButton", "RateLaterButton"}))
      << "the first win asks for a rating over the result";
  EXPECT_EQ(d[2]["GameConstants"]["levelComplete"], true);
  EXPECT_TRUE(Unit(d[2], "Player").is_null()) << "the player leaves once the screen fades";
  EXPECT_EQ(log.Count("Stop recursion delays"), 1);
}

// A player left with 5 points, who turns the video's health down, falls to
// the first arrival: the level fails, the "GameOver" screen comes up alone and
// every opponent stands idle.
TEST_F(WaveFightRun, PlayerBeatenEndsOnGameOver) {
  ASSERT_EQ(Run(Fight("at 0.5 weaken\nat 2.5 tap VideoNoButton\nat 10 dump-state\nat 10.1 quit\n")),
            0);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(Unit(d[0], "Player")["hp"], 0);
  EXPECT_EQ(d[0]["screens"], json::array({"GameOver"}));
  EXPECT_EQ(d[0]["GameConstants"]["levelFailed"], true);
  EXPECT_EQ(d[0]["GameConstants"]["levelComplete"], false);
  for (const json& o : Opponents(d[0])) {
    EXPECT_EQ(o["state"], "IDLE") << o["enemyName"];
    EXPECT_EQ(o["engaged"], false) << o["enemyName"];
  }
}

std::vector<std::string> TriggersOf(const game::EnemyAI& ai) {
  std::vector<std::string> triggers;
  for (const auto& record : ai.AttackList) triggers.push_back(record->animTrigger);
  return triggers;
}

// Each level arms its opponents with its own list; the last wave of the top
// level also blocks while it attacks.
TEST_F(WaveFightRun, EachLevelArmsItsOpponentsWithItsAttackList) {
  struct Level {
    int levelNo;
    std::vector<std::string> attacks;
    bool lastWaveBlocksInAttack;
  };
  const Level levels[] = {
      {1, {"EnemyPunch"}, false},
      {3, {"EnemyPunch", "EnemyHook", "EnemyKick"}, false},
      {10, {"EnemyKick", "EnemyHook", "EnemyKick", "EnemyHook", "EnemyPunch"}, true},
  };
  for (const Level& level : levels) {
    game::GameConstants::levelNo = level.levelNo;
    ASSERT_EQ(Run(Fight("at 0.3 quit\n")), 0);
    const auto units = eng::FindObjectsOfType<game::EnemyAI>(true);
    ASSERT_FALSE(units.empty());
    for (const game::EnemyAI* ai : units) {
      EXPECT_EQ(TriggersOf(*ai), level.attacks) << "level " << level.levelNo;
      const bool last = ai->gameObject()->name.starts_with("FarEnd");
      EXPECT_EQ(ai->canDefendDuringAttack, last && level.lastWaveBlocksInAttack)
          << ai->gameObject()->name;
      // The far end's wave waits at the other side of the ring from the ramp.
      EXPECT_EQ(ai->transform().position().x > 0, last) << ai->gameObject()->name;
    }
    // A fresh run for the next level.
    TearDown();
    SetUp();
  }
}

// A name the opponents' records lack is said once for the level and left out.
TEST_F(WaveFightRun, AnUnknownAttackIsSaidAndLeftOut) {
  eng::SceneManager::Register("OddAttacks", [](eng::Scene& scene) {
    game::WaveData waves;
    waves.attacks = {"EnemyHook", "Headbutt"};
    game::WaveData::Wave wave;
    wave.enterX = -3.3f;
    waves.waves.push_back(wave);
    wave.area = game::WaveData::Area{{-2, 1, 0}, {1, 2, 5}};
    waves.waves.push_back(wave);
    game::WaveArenaScene::Build(scene, waves);
  });
  eng::HostOptions o = Fight("at 0.3 quit\n");
  o.firstScene = "OddAttacks";
  ASSERT_EQ(Run(o), 0);
  EXPECT_EQ(log.Count("waves: attack \"Headbutt\" is not one of the opponents' attacks; it is "
                      "left out"),
            1);
  auto* ai = eng::FindObjectOfType<game::EnemyAI>(true);
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(TriggersOf(*ai), std::vector<std::string>{"EnemyHook"});
}

}  // namespace
}  // namespace scenetest
