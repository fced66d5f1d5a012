#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "FrontendRun.h"
#include "PngRead.h"
#include "game/enemies/EnemyManager.h"
#include "game/state/GameConstants.h"

namespace frontendtest {
namespace {

namespace fs = std::filesystem;

struct Region {
  const char* what;
  int x0, y0, x1, y1;
  glm::vec3 colour;
  int atLeast;
  int atMost = -1;  // -1: no upper bound
};

struct Shot {
  const char* name;
  int mode;
  double at;
  std::vector<Region> regions;
  int width = 1280, height = 720;
  std::string script;
  int level = 1;
};

const glm::vec3 kNight{0.02f, 0.02f, 0.04f};
const glm::vec3 kAccent{1.0f, 0.62f, 0.08f};
const glm::vec3 kSkip{0.86f, 0.16f, 0.12f};
const glm::vec3 kSpot{1.0f, 0.82f, 0.5f};
const glm::vec3 kBill{0.92f, 0.94f, 1.0f};
const glm::vec3 kMask{0.36f, 0.09f, 0.43f};  // a level-10 opponent's, seeded
const glm::vec3 kEntrant{0.16f, 0.24f, 0.03f};  // level 3's second opponent's tights, seeded, off the spots

// Jabs as level 1's first opponent walks up: it goes down at 4.5 s.
std::string KnockDownScript() {
  std::string text = "at 0.2 tap ObjectiveOkButton\nat 0.5 stick 1 0 for 0.1\n";
  for (double t = 1.0; t < 5.0; t += 0.5) text += fmt::format("at {} press PUNCH\n", t);
  return text;
}
const std::string kKnockDown = KnockDownScript();

class VersusShotTest : public FrontendRun, public testing::WithParamInterface<Shot> {
 protected:
  void TearDown() override {
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    FrontendRun::TearDown();
  }
};

// Drawn in the window (offscreen) at set times, so every machine draws the same frame.
TEST_P(VersusShotTest, TheScreenShowsTheModesOwnPieces) {
  const Shot& shot = GetParam();
  game::GameConstants::mode = shot.mode;
  game::GameConstants::onevsoneobject = 2;
  game::GameConstants::carNo = 3;
  const fs::path file =
      fs::temp_directory_path() / (std::to_string(::getpid()) + "-" + shot.name + ".png");
  game::GameConstants::levelNo = shot.level;
  eng::HostOptions o = Headless(shot.script);
  o.windowWidth = shot.width;
  o.windowHeight = shot.height;
  o.headless = false;
  o.firstScene = "Game";
  o.screenshotFile = file.string();
  o.screenshotAt = shot.at;
  ASSERT_EQ(Run(o), 0);
  scenetest::Picture p = scenetest::Picture::Load(file);
  ASSERT_EQ(p.width, shot.width);
  ASSERT_EQ(p.height, shot.height);
  for (const Region& r : shot.regions) {
    const int n = p.Count(r.x0, r.y0, r.x1, r.y1, r.colour, 0.08f);
    EXPECT_GE(n, r.atLeast) << r.what;
    if (r.atMost >= 0) EXPECT_LE(n, r.atMost) << r.what;
  }
  if (const char* keep = std::getenv("TURNBUCKLE_KEEP_SHOTS")) {
    fs::copy_file(file, fs::path(keep) / (std::string(shot.name) + ".png"),
                  fs::copy_options::overwrite_existing);
  }
  fs::remove(file);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, VersusShotTest,
    testing::Values(
        // The intro's first frame: the stage through the intro camera, SKIP, and
        // nothing of the HUD, not even dimmed.
        Shot{"versus-first-frame",
             1,
             0.02,
             {{"no player's health bar", 40, 30, 480, 70, {0.85f, 0.12f, 0.1f}, 0, 0},
              {"no countdown or opponent's bar", 800, 30, 1240, 70, {0.95f, 0.55f, 0.05f}, 0, 0},
              {"SKIP", 980, 565, 1240, 675, kSkip, 14000}}},
        // Opponent 2 on the stage as the crane comes down, lit in its pool, its
        // name card in the lower third and the big screen's bill behind it.
        Shot{"versus-intro",
             1,
             3.0,
             {{"the big screen's logo behind the figure", 340, 300, 920, 390, kAccent, 3500},
              {"the bill under it", 350, 425, 910, 465, kBill, 1500},
              {"the pool of light on the stage", 590, 450, 800, 525, kSpot, 2500},
              {"the name card's name", 60, 490, 620, 560, kAccent, 2500},
              {"its nickname", 60, 555, 620, 600, {1, 1, 1}, 1200},
              {"SKIP", 980, 565, 1240, 675, kSkip, 14000},
              {"no HUD over the intro", 60, 30, 460, 60, kNight, 7000}}},
        Shot{"versus-intro-wide",
             1,
             3.0,
             {{"the big screen's logo", 640, 560, 1730, 730, kAccent, 3000},
              {"the name card", 80, 700, 970, 830, kAccent, 10000},
              {"SKIP", 1940, 840, 2350, 1020, kSkip, 32000}},
             2400,
             1080},
        // Cut to a close-up as the move starts: arms up before the screen.
        Shot{"versus-closeup",
             1,
             7.0,
             {{"the logo filling the screen behind", 0, 320, 1060, 470, kAccent, 20000},
              {"the name card's name", 60, 490, 620, 560, kAccent, 2500}}},
        Shot{"versus-closeup-wide",
             1,
             7.0,
             {{"the logo filling the screen behind", 0, 480, 1990, 700, kAccent, 40000},
              {"the name card", 80, 700, 970, 830, kAccent, 10000}},
             2400,
             1080},
        // Between the figures, over the black cover: "VS" and both names.
        Shot{"versus-card",
             1,
             16.0,
             {{"VS", 500, 250, 780, 420, kAccent, 9000},
              {"both names", 150, 460, 1100, 520, {1, 1, 1}, 3000}}},
        Shot{
            "versus-card-wide", 1, 16.0, {{"VS", 990, 400, 1390, 610, kAccent, 20000}}, 2400, 1080},
        // The fighter's own card once its figure is up.
        Shot{"versus-fighter-card",
             1,
             19.0,
             {{"the card's name", 60, 490, 620, 560, kAccent, 2000}}},
        Shot{"versus-fighter-card-wide",
             1,
             19.0,
             {{"the card's name", 80, 700, 970, 830, kAccent, 8000}},
             2400,
             1080},
        // The big screen whole as the camera pulls back from the opponent: the
        // logo and the night's bill, both names in full.
        Shot{"big-screen",
             1,
             14.5,
             {{"the logo", 330, 295, 960, 385, kAccent, 6000},
              {"the bill, to its last letter", 850, 425, 950, 465, kBill, 300},
              {"the bill", 330, 425, 960, 465, kBill, 2500}}},
        Shot{"big-screen-wide",
             1,
             14.5,
             {{"the logo", 740, 450, 1670, 570, kAccent, 12000},
              {"the bill", 750, 640, 1665, 700, kBill, 5000}},
             2400,
             1080},
        // Level 3's second opponent at the ropes, in from the ramp, a second
        // before the sequencer calls it in through them: the picture has eased
        // back and across to take it in beside the exchange.
        Shot{"entrance",
             0,
             9.0,
             {{"its green tights beside the ropes", 790, 600, 910, 720, kEntrant, 250}},
             1280,
             720,
             "at 0.2 tap ObjectiveOkButton\n",
             3},
        Shot{"entrance-wide",
             0,
             9.0,
             {{"its green tights beside the ropes", 1500, 800, 1720, 1080, kEntrant, 600}},
             2400,
             1080,
             "at 0.2 tap ObjectiveOkButton\n",
             3},
        // An idle career fight, the camera close on the exchange: the ring that
        // marks the player at its feet, the first opponent's bar under the HUD.
        Shot{"career-idle",
             0,
             4.0,
             {{"the ring that marks the player", 460, 500, 670, 580, {1.0f, 0.97f, 0.12f}, 800},
              {"the opponent's health bar", 806, 38, 1230, 62, {0.95f, 0.55f, 0.05f}, 9000}},
             1280,
             720,
             "at 0.2 tap ObjectiveOkButton\n"},
        Shot{
            "career-idle-wide",
            0,
            4.0,
            {{"the opponent's health bar", 1690, 55, 2330, 95, {0.95f, 0.55f, 0.05f}, 15000}},
            2400,
            1080,
            "at 0.2 tap ObjectiveOkButton\n"},
        // The first opponent knocked down: the crowd on its feet, arms up over the back row.
        Shot{"crowd-knockdown",
             0,
             5.0,
             // The fans on their feet cover most of the dark between the rows; under
             // the rigs the red print shows brighter, the fighters' shadows over some of it.
             {{"arms and heads over the back row", 300, 88, 560, 110, kNight, 0, 4200},
              {"the mat's printed logo", 250, 520, 1280, 560, {0.96f, 0.16f, 0.13f}, 2000}},
             1280,
             720,
             kKnockDown},
        Shot{"crowd-knockdown-wide",
             0,
             5.0,
             {{"arms and heads over the back row", 690, 132, 1080, 165, kNight, 0, 9500}},
             2400,
             1080,
             kKnockDown},
        // Level 10 crowded round a player who only defends: its first wave all in.
        Shot{"level-10-crowd",
             0,
             22.0,
             {{"the player's health bar", 60, 40, 440, 60, {0.85f, 0.12f, 0.1f}, 6500},
              // Seeded: the masked one of those pressing in, beside the player.
              {"a purple mask at the player's shoulder", 470, 275, 530, 330, kMask, 150}},
             1280,
             720,
             "at 0.2 tap ObjectiveOkButton\nat 0.5 hold DEFEND for 30\n",
             10},
        Shot{"level-10-crowd-wide",
             0,
             22.0,
             {{"the player's health bar", 90, 60, 660, 90, {0.85f, 0.12f, 0.1f}, 14000},
              {"a purple mask at the player's shoulder", 920, 390, 1040, 490, kMask, 350}},
             2400,
             1080,
             "at 0.2 tap ObjectiveOkButton\nat 0.5 hold DEFEND for 30\n",
             10},
        // The bag hanging in the ring and the warm-up fill three quarters full.
        Shot{"practice-bag",
             2,
             1.5,
             {{"the bag's red leather", 950, 200, 1050, 330, {0.28f, 0.05f, 0.05f}, 2000},
              {"the filled part of the warm-up", 495, 32, 700, 88, {1.0f, 0.62f, 0.08f}, 9000},
              {"the part still to fill", 725, 32, 785, 88, {0.05f, 0.05f, 0.07f}, 2500},
              {"the player's health bar", 60, 40, 440, 60, {0.85f, 0.12f, 0.1f}, 6500}}}),
    [](const testing::TestParamInfo<Shot>& info) {
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
}  // namespace frontendtest
