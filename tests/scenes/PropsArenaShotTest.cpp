#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/GameHost.h"
#include "game/content/Content.h"
#include "game/content/PropsArenaScene.h"

// Private to this file, so another reader in the same program cannot clash.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace {

namespace fs = std::filesystem;

struct Shot {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;

  static Shot Load(const fs::path& file) {
    Shot s;
    int channels = 0;
    stbi_uc* p = stbi_load(file.string().c_str(), &s.width, &s.height, &channels, 4);
    if (!p) return s;
    s.rgba.assign(p, p + static_cast<std::size_t>(s.width) * s.height * 4);
    stbi_image_free(p);
    return s;
  }
  glm::vec3 At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
  }
  int Count(int x0, int y0, int x1, int y1, glm::vec3 colour, float tolerance) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += glm::length(At(x, y) - colour) <= tolerance;
    }
    return n;
  }
};

class PropsArenaShotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::Close();
    eng::Input::Reset();
    eng::Time::Reset();
    eng::Random::Seed(1);
    eng::Resources::SetDataDirectory(TURNBUCKLE_DATA_DIR);
    game::Content::RegisterAll();
  }
  void TearDown() override {
    host.reset();
    eng::Application::ResetQuit();
    eng::Input::Reset();
    eng::Prefs::Close();
  }
  std::unique_ptr<eng::GameHost> host;
  std::ostringstream out;
};

// Three opponents in their own colours around the player, the nearest in the
// middle of its jab, weapons, a crate and a medkit on the mat.
TEST_F(PropsArenaShotTest, OpponentsStandApartInTheirColoursAroundThePlayer) {
  const fs::path shot = fs::temp_directory_path() / (std::to_string(::getpid()) + "-props.png");
  eng::HostOptions o;
  o.headless = false;
  o.firstScene = game::PropsArenaScene::kName;
  o.out = &out;
  o.screenshotFile = shot.string();
  o.screenshotAt = 1.55;  // fixed frames: the same pose on every machine
  host = std::make_unique<eng::GameHost>(std::move(o));
  ASSERT_EQ(host->Run(), 0);
  Shot p = Shot::Load(shot);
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
    int atLeast;
  };
  const Region regions[] = {
      // Under the rigs' spots the red reads brighter than the hall around it.
      {"the player's red trunks", 580, 360, 640, 395, {0.5f, 0.05f, 0.05f}, 200},
      {"the lime opponent's tights", 655, 370, 740, 460, {0.3f, 0.42f, 0.05f}, 400},
      {"the white opponent's singlet", 395, 300, 445, 360, {0.38f, 0.36f, 0.41f}, 300},
      {"the purple opponent's mask", 365, 300, 400, 335, {0.38f, 0.1f, 0.46f}, 100},
      // Where the lime opponent's guard is empty: only the jab's taped fist gets there.
      {"the lime opponent's fist out at the player", 630, 300, 665, 325, {0.93f, 0.89f, 0.85f},
       12},
      {"the bat's wood", 870, 418, 965, 442, {0.5f, 0.33f, 0.17f}, 90},
      {"the crate", 910, 335, 990, 410, {0.22f, 0.16f, 0.09f}, 2000},
      {"the medkit's red cross", 240, 435, 290, 450, {0.9f, 0.08f, 0.08f}, 50},
  };
  for (const Region& r : regions) {
    EXPECT_GE(p.Count(r.x0, r.y0, r.x1, r.y1, r.colour, 0.15f), r.atLeast) << r.what;
  }
}

}  // namespace
