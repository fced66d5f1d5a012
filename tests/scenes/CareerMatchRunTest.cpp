#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FrontendRun.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScriptCommandTable.h"
#include "game/enemies/EnemyManager.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/PlayerCombat.h"
#include "game/state/GameConstants.h"
#include "game/state/LevelConstants.h"

namespace frontendtest {
namespace {

using nlohmann::json;

// A whole career match in the real "Game" scene with the saved progress in a
// file: "strong" makes every blow of the player's chains lethal, "weaken"
// leaves the player 5 points.
class CareerMatchRun : public FrontendRun {
 protected:
  void SetUp() override {
    FrontendRun::SetUp();
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    game::GameConstants::mode = 0;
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
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    FrontendRun::TearDown();
  }

  eng::HostOptions Match(int levelNo, std::string script) {
    game::GameConstants::levelNo = levelNo;
    eng::HostOptions o = Headless(script);
    o.firstScene = "Game";
    return o;
  }

  static std::string Objective(int levelNo) {
    return game::LevelConstants::levelObjective[static_cast<std::size_t>(levelNo - 1)];
  }
  static std::string TextOf(const char* name) {
    eng::SceneObject* o = eng::SceneObject::Find(name);
    return o ? o->GetComponent<eng::Text>()->text : std::string("<none>");
  }
};

// Punches through both waves: the first as its opponents walk up, then a walk
// toward the ramp into the second wave's area.
std::string WinningScript(const std::string& after) {
  std::string text = "at 0.2 tap ObjectiveOkButton\nat 0.5 strong\n";
  for (double t = 1.0; t < 27.5; t += 0.5) text += fmt::format("at {} press PUNCH\n", t);
  text += "at 28.1 stick 1 0 for 1.8\n";
  for (double t = 30.5; t < 34; t += 0.5) text += fmt::format("at {} press PUNCH\n", t);
  return text + after;
}

TEST_F(CareerMatchRun, AWonLevelPaysUnlocksAndLeadsToTheNext) {
  Preset({{"cash", 1000}, {"unlocklevel", 3}, {"rateus", 3}});
  std::string objective;
  eng::ScriptCommandTable::Game().Register(
      "read-objective", [](const std::vector<std::string>&) { return std::string(); },
      [&objective](const eng::ScriptCommand&, eng::ScriptRunner&) {
        objective = TextOf("ObjectiveDialogMessage");
      });
  const int code = Run(Match(3, "at 0.1 dump-state\nat 0.15 read-objective\n" +
                                    WinningScript("at 45 dump-state\nat 45.2 tap NextButton\n"
                                                  "at 48 dump-state\nat 48.1 quit\n")));
  eng::ScriptCommandTable::Game().Unregister("read-objective");
  ASSERT_EQ(code, 0);
  EXPECT_EQ(objective, Objective(3));
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0]["buttons"], json::array({"ObjectiveOkButton"})) << "the dialog covers the fight";

  EXPECT_EQ(d[1]["screens"], json::array({"LevelComplete"}));
  EXPECT_EQ(d[1]["buttons"], json::array({"NextButton", "RestartButton", "MenuButton"}));
  EXPECT_EQ(d[1]["GameConstants"]["levelNo"], 4);
  EXPECT_EQ(d[1]["prefs"]["cash"], 2500);
  EXPECT_EQ(SavedFile()["unlocklevel"], 4);
  EXPECT_EQ(SavedFile()["cash"], 2500);

  EXPECT_EQ(d[2]["scene"], "Game");
  EXPECT_EQ(d[2]["GameConstants"]["levelNo"], 4);
  EXPECT_EQ(TextOf("ObjectiveDialogMessage"), Objective(4)) << "the next level's objective";
}

TEST_F(CareerMatchRun, ALostLevelRestartsTheSameLevel) {
  std::string failedReward;
  eng::ScriptCommandTable::Game().Register(
      "read-reward", [](const std::vector<std::string>&) { return std::string(); },
      [&failedReward](const eng::ScriptCommand&, eng::ScriptRunner&) {
        failedReward = TextOf("FailedRewardText");
      });
  const int code = Run(Match(5,
                             "at 0.2 tap ObjectiveOkButton\nat 0.5 weaken\n"
                             "at 2.5 tap VideoNoButton\n"
                             "at 12 dump-state\nat 12.1 read-reward\nat 12.2 tap RetryButton\n"
                             "at 15 dump-state\nat 15.1 quit\n"));
  eng::ScriptCommandTable::Game().Unregister("read-reward");
  ASSERT_EQ(code, 0);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0]["GameConstants"]["levelFailed"], true);
  EXPECT_EQ(d[0]["screens"], json::array({"GameOver"}));
  EXPECT_EQ(d[0]["buttons"], json::array({"RetryButton", "FailedMenuButton"}));
  EXPECT_EQ(failedReward, "0");
  EXPECT_EQ(d[1]["scene"], "Game");
  EXPECT_EQ(d[1]["GameConstants"]["levelNo"], 5);
  EXPECT_EQ(d[1]["GameConstants"]["levelFailed"], false);
  EXPECT_EQ(TextOf("ObjectiveDialogMessage"), Objective(5));
}

// The pause dialog takes the screen and the controls; resuming gives them back.
TEST_F(CareerMatchRun, PauseCoversTheFightUntilResumed) {
  const int code = Run(Match(1,
                             "at 0.2 tap ObjectiveOkButton\nat 1 tap PauseButton\n"
                             "at 1.5 dump-state\nat 1.6 tap ResumeButton\n"
                             "at 2 dump-state\nat 2.1 quit\n"));
  ASSERT_EQ(code, 0);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0]["buttons"],
            json::array({"ResumeButton", "PauseRestartButton", "PauseMenuButton"}));
  EXPECT_EQ(d[0]["GameConstants"]["isGamePause"], true);
  EXPECT_EQ(d[1]["GameConstants"]["isGamePause"], false);
  const json& after = d[1]["buttons"];
  EXPECT_NE(std::find(after.begin(), after.end(), "PauseButton"), after.end()) << after;
  EXPECT_NE(std::find(after.begin(), after.end(), "PunchButton"), after.end()) << after;
}

}  // namespace
}  // namespace frontendtest
