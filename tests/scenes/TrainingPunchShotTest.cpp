#include <cstdlib>
#include <filesystem>

#include "PngRead.h"
#include "SceneRun.h"

namespace scenetest {
namespace {

namespace fs = std::filesystem;

TEST_F(SceneRun, ArenaShotShowsTheFighterMidPunchAndTheTouchControls) {
  const fs::path shot = fs::temp_directory_path() / (std::to_string(::getpid()) + "-punch.png");
  // A shot at a set time steps fixed frames, so the pose is the same on every machine.
  eng::HostOptions o = Training("at 1.5 press PUNCH\n");
  o.headless = false;
  o.screenshotFile = shot.string();
  o.screenshotAt = 1.61;
  ASSERT_EQ(Run(o), 0);
  Picture p = Picture::Load(shot);
  ASSERT_EQ(p.width, 1280);
  ASSERT_EQ(p.height, 720);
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
  const Region regions[] = {
      {"the player's health bar", 60, 40, 460, 60, {0.85f, 0.12f, 0.1f}, 0.1f, 7000},
      {"the lit mat", 560, 420, 800, 500, {0.95f, 0.94f, 0.94f}, 0.1f, 1000},  // under the rigs' spots
      {"the PUNCH button", 960, 560, 1060, 590, {0.43f, 0.12f, 0.15f}, 0.1f, 2500},
      {"the KICK button", 1120, 560, 1220, 590, {0.45f, 0.27f, 0.13f}, 0.1f, 2500},
      {"the joystick's knob", 170, 500, 230, 560, {0.61f, 0.62f, 0.65f}, 0.1f, 2500},
      {"the red trunks", 610, 285, 680, 330, {0.38f, 0.04f, 0.04f}, 0.15f, 150},
      // The jab's bare fist reaches out ahead of the guard, toward the dummy.
      {"the fist at the end of the jab", 700, 255, 730, 280, {0.63f, 0.48f, 0.4f}, 0.15f, 20},
      {"the ring that marks the player", 580, 365, 700, 410, {1.0f, 0.9f, 0.3f}, 0.3f, 500},
  };
  for (const Region& r : regions) {
    EXPECT_GE(p.Count(r.x0, r.y0, r.x1, r.y1, r.colour, r.tolerance), r.atLeast) << r.what;
  }
}

}  // namespace
}  // namespace scenetest
