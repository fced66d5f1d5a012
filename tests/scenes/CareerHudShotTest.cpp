/*
 * Runs the Game scene on level 1 with a screenshot asked for at 2.0, then loads the saved PNG and
 * counts, in a table of rectangles, the pixels near an expected colour. The constants set before
 * the run choose the mode, level and fighter. A rectangle with too few such pixels fails under its
 * own label.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "FrontendRun.h"
#include "PngRead.h"
#include "game/state/GameConstants.h"

namespace frontendtest {
namespace {

namespace fs = std::filesystem;

// The career match as it opens: the HUD behind the level's objective.
TEST_F(FrontendRun, CareerShotShowsTheHudUnderTheObjectiveDialog) {
  const fs::path shot = fs::temp_directory_path() / (std::to_string(::getpid()) + "-career.png");
  game::GameConstants::ResetAllStatic2();
  game::GameConstants::mode = 0;
  game::GameConstants::levelNo = 1;
  game::GameConstants::carNo = 1;
  eng::HostOptions o = Headless("");
  o.firstScene = "Game";
  o.headless = false;
  o.screenshotFile = shot.string();
  o.screenshotAt = 2.0;
  ASSERT_EQ(Run(o), 0);
  scenetest::Picture p = scenetest::Picture::Load(shot);
  // The rectangles below are pixel positions in a picture of this size.
  ASSERT_EQ(p.width, 1280);
  ASSERT_EQ(p.height, 720);
  // Copied before the colours are checked, so a picture that fails them can still be kept.
  if (const char* keep = std::getenv("TURNBUCKLE_KEEP_SHOT")) {
    fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
  }
  fs::remove(shot);
  struct Region {
    const char* what;
    int x0, y0, x1, y1;
    glm::vec3 colour;
    float tolerance;
    int atLeast;
  };
  // The fight shows dimmed behind the dialog.
  const Region regions[] = {
      {"the dialog's OK button", 515, 497, 765, 583, {1.0f, 0.62f, 0.08f}, 0.1f, 12000},
      {"level 1's picture", 435, 200, 845, 300, {0.28f, 0.24f, 0.32f}, 0.06f, 20000},
      {"the dialog's panel", 280, 380, 500, 480, {0.09f, 0.10f, 0.16f}, 0.04f, 15000},
      {"the player's bar", 50, 40, 470, 60, {0.24f, 0.04f, 0.03f}, 0.06f, 6000},
      {"the first fighter's portrait in red trunks",
       40,
       80,
       130,
       170,
       {0.18f, 0.02f, 0.02f},
       0.06f,
       1000},
      {"its face drawn from its body, dimmed", 40, 80, 130, 170, {0.25f, 0.18f, 0.14f}, 0.06f,
       800},
      {"the countdown", 580, 45, 700, 95, {0.28f, 0.28f, 0.28f}, 0.06f, 600},
  };
  // The OK button's box is 250 by 86, about 21500 pixels, of which 12000 must match; the rest may
  // hold other colours.
  for (const Region& r : regions) {
    EXPECT_GE(p.Count(r.x0, r.y0, r.x1, r.y1, r.colour, r.tolerance), r.atLeast) << r.what;
  }
}

}  // namespace
}  // namespace frontendtest
