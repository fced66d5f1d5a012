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
      {"the lit mat", 560, 420, 800, 500, {0.98f, 0.98f, 0.98f}, 0.1f, 1000},  // under the rigs' spots
      // The buttons are translucent over the lit floor in front of the ring.
      {"the PUNCH button", 960, 560, 1060, 590, {0.93f, 0.6f, 0.58f}, 0.12f, 1600},
      {"the KICK button", 1120, 595, 1220, 625, {0.94f, 0.74f, 0.535f}, 0.1f, 2000},
      {"the joystick's knob", 170, 478, 230, 518, {0.88f, 0.884f, 0.916f}, 0.1f, 2000},
      {"the red trunks", 440, 375, 510, 420, {0.55f, 0.06f, 0.06f}, 0.25f, 600},
      // The jab's bare fist reaches out ahead of the guard at the height of a face.
      {"the fist at the end of the jab", 585, 225, 625, 255, {0.63f, 0.48f, 0.4f}, 0.15f, 40},
      {"the ring that marks the player", 300, 480, 520, 560, {1.0f, 0.9f, 0.3f}, 0.3f, 500},
  };
  for (const Region& r : regions) {
    EXPECT_GE(p.Count(r.x0, r.y0, r.x1, r.y1, r.colour, r.tolerance), r.atLeast) << r.what;
  }
}

}  // namespace
}  // namespace scenetest
