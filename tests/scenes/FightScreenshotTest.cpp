#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FrontendRun.h"
#include "PngRead.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScriptCommandTable.h"
#include "game/enemies/EnemyManager.h"
#include "game/fighters/PlayerCombat.h"
#include "game/state/GameConstants.h"

namespace frontendtest {
namespace {

namespace fs = std::filesystem;
using scenetest::Picture;

struct Region {
  const char* what;
  int x0, y0, x1, y1;
  glm::vec3 colour;
  int atLeast;
  int atMost = -1;  // -1: no upper bound
};

struct Shot {
  const char* name;
  std::string script;
  double at;
  std::vector<Region> regions;
};

// Punches through both waves of level 1 with lethal blows ("strong"): the
// first as its opponents walk up, then a walk toward the ramp into the second.
// A touch of the stick first turns the player toward the ramp they come from:
// opponents come close enough for a blow thrown that way.
std::string WinningScript() {
  std::string text = "at 0.2 tap ObjectiveOkButton\nat 0.5 strong\nat 0.5 stick 1 0 for 0.1\n";
  for (double t = 1.0; t < 27.5; t += 0.5) text += fmt::format("at {} press PUNCH\n", t);
  text += "at 28.1 stick 1 0 for 1.8\n";
  for (double t = 30.5; t < 34; t += 0.5) text += fmt::format("at {} press PUNCH\n", t);
  return text;
}

// One jab as the opponent walks up: its bar shows the first loss.
std::string PunchingScript() {
  return "at 0.2 tap ObjectiveOkButton\nat 3.7 press PUNCH\n";
}

const glm::vec3 kHealthRed{0.86f, 0.13f, 0.12f};
const glm::vec3 kEnemyOrange{0.95f, 0.55f, 0.05f};
const glm::vec3 kBanner{1.0f, 0.62f, 0.08f};
const glm::vec3 kAccent{1.0f, 0.8f, 0.1f};

// The career fight of level 1 in the window (offscreen), at set times so every
// machine draws the same frame; the pictures can be kept for docs/.
class FightShotTest : public FrontendRun, public testing::WithParamInterface<Shot> {
 protected:
  void SetUp() override {
    FrontendRun::SetUp();
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    game::GameConstants::mode = 0;
    game::GameConstants::levelNo = 1;
    eng::ScriptCommandTable::Game().Register(
        "strong", [](const std::vector<std::string>&) { return std::string(); },
        [](const eng::ScriptCommand&, eng::ScriptRunner&) {
          auto* combat =
              eng::SceneObject::FindWithTag("Player")->GetComponent<game::PlayerCombat>();
          for (auto* chain : {&combat->PunchCombo, &combat->KickCombo}) {
            for (auto& record : *chain) record->damage = 1000;
          }
        });
  }
  void TearDown() override {
    eng::ScriptCommandTable::Game().Unregister("strong");
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    FrontendRun::TearDown();
  }
};

TEST_P(FightShotTest, TheFightShowsWhatAPlayerNeeds) {
  const Shot& shot = GetParam();
  Preset({{"cash", 1000}, {"unlocklevel", 1}, {"rateus", 3}});
  const fs::path file =
      fs::temp_directory_path() / (std::to_string(::getpid()) + "-" + shot.name + ".png");
  eng::HostOptions o = Headless(shot.script);
  o.headless = false;
  o.firstScene = "Game";
  o.screenshotFile = file.string();
  o.screenshotAt = shot.at;
  ASSERT_EQ(Run(o), 0);
  const Picture p = Picture::Load(file);
  ASSERT_EQ(p.width, 1280);
  ASSERT_EQ(p.height, 720);
  for (const Region& r : shot.regions) {
    const int n = p.Count(r.x0, r.y0, r.x1, r.y1, r.colour, 0.08f);
    EXPECT_GE(n, r.atLeast) << r.what;
    if (r.atMost >= 0) {
      EXPECT_LE(n, r.atMost) << r.what;
    }
  }
  if (const char* keep = std::getenv("TURNBUCKLE_KEEP_SHOTS")) {
    fs::copy_file(file, fs::path(keep) / (std::string(shot.name) + ".png"),
                  fs::copy_options::overwrite_existing);
  }
  fs::remove(file);
}

INSTANTIATE_TEST_SUITE_P(
    Fight, FightShotTest,
    testing::Values(Shot{"career-fight",
                         PunchingScript(),
                         4.0,
                         {{"the player's health bar", 44, 38, 420, 62, kHealthRed, 7000},
                          {"the opponent's health bar", 806, 38, 1230, 62, kEnemyOrange, 7000},
                          // The FIGHT! banner has shrunk away and left the ring to be seen.
                          {"no banner over the ring", 440, 190, 840, 290, kBanner, 0, 200}}},
                    Shot{"level-complete",
                         WinningScript(),
                         45.0,
                         {{"the title", 240, 150, 1040, 225, kAccent, 15000},
              {"the reward and the cash", 700, 315, 860, 445, {1, 1, 1}, 2500},
              {"MENU and RESTART", 190, 510, 770, 555, {0.12f, 0.14f, 0.22f}, 15000},
              // The way on is the largest button, and the hot one.
              {"NEXT", 830, 500, 1150, 555, {0.86f, 0.16f, 0.12f}, 12000}}}),
    [](const testing::TestParamInfo<Shot>& info) {
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
}  // namespace frontendtest
