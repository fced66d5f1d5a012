#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
};

struct Shot {
  const char* name;
  int mode;
  double at;
  std::vector<Region> regions;
};

const glm::vec3 kNight{0.02f, 0.02f, 0.04f};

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
  eng::HostOptions o = Headless("");
  o.headless = false;
  o.firstScene = "Game";
  o.screenshotFile = file.string();
  o.screenshotAt = shot.at;
  ASSERT_EQ(Run(o), 0);
  scenetest::Picture p = scenetest::Picture::Load(file);
  ASSERT_EQ(p.width, 1280);
  ASSERT_EQ(p.height, 720);
  for (const Region& r : shot.regions) {
    EXPECT_GE(p.Count(r.x0, r.y0, r.x1, r.y1, r.colour, 0.08f), r.atLeast) << r.what;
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
        // Opponent 2's figure on the ramp, both fists up, through the intro camera.
        Shot{"versus-intro",
             1,
             7.0,
             {{"the big screen over the ramp", 440, 20, 840, 220, {0.14f, 0.35f, 0.85f}, 75000},
              {"the opponent's purple trunks", 605, 390, 675, 430, {0.22f, 0.05f, 0.35f}, 1500},
              {"no HUD over the intro", 60, 40, 460, 60, kNight, 7000},
              {"no touch controls either", 960, 560, 1060, 590, kNight, 2800}}},
        // The bag hanging in the ring and the warm-up fill three quarters full.
        Shot{"practice-bag",
             2,
             1.5,
             {{"the bag's red leather", 905, 195, 985, 325, {0.28f, 0.05f, 0.05f}, 2000},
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
