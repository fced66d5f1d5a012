#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "FrontendRun.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace frontendtest {
namespace {

namespace fs = std::filesystem;

// Pixels of the picture within a colour distance of a colour, in a box.
int Count(const stbi_uc* rgba, int width, int x0, int y0, int x1, int y1, glm::vec3 colour,
          float tolerance) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const stbi_uc* p = rgba + (static_cast<std::size_t>(y) * width + x) * 4;
      const glm::vec3 c{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
      if (glm::length(c - colour) <= tolerance) ++n;
    }
  }
  return n;
}

struct Region {
  const char* what;
  int x0, y0, x1, y1;
  glm::vec3 colour;
  int atLeast;
};

struct Shot {
  const char* name;
  const char* scene;
  const char* script;
  double at;
  std::vector<Region> regions;
};

// A career two levels in, with the cash it earned.
const nlohmann::json kMidCareer = {
    {"xplevel", 500},    {"cash", 2500},    {"unlocklevel", 3}, {"steeringmode", "wheel"},
    {"initialvalue", 1}, {"removeadds", 0}, {"car0", 1}};

const glm::vec3 kHot{0.86f, 0.16f, 0.12f};
const glm::vec3 kAccent{1.0f, 0.62f, 0.08f};
const glm::vec3 kQuiet{0.22f, 0.25f, 0.34f};
const glm::vec3 kDark{0.02f, 0.02f, 0.04f};

class FrontendShotTest : public FrontendRun, public testing::WithParamInterface<Shot> {};

// Drawn in the window (offscreen), at set times so every machine draws the same frame.
TEST_P(FrontendShotTest, TheScreenShowsWhatAPlayerNeeds) {
  const Shot& shot = GetParam();
  Preset(kMidCareer);
  const fs::path file =
      fs::temp_directory_path() / (std::to_string(::getpid()) + "-" + shot.name + ".png");
  eng::HostOptions o = Headless(shot.script);
  o.headless = false;
  o.firstScene = shot.scene;
  o.screenshotFile = file.string();
  o.screenshotAt = shot.at;
  ASSERT_EQ(Run(o), 0);
  int width = 0, height = 0, channels = 0;
  stbi_uc* rgba = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 720);
  for (const Region& r : shot.regions) {
    EXPECT_GE(Count(rgba, width, r.x0, r.y0, r.x1, r.y1, r.colour, 0.08f), r.atLeast) << r.what;
  }
  stbi_image_free(rgba);
  if (const char* keep = std::getenv("TURNBUCKLE_KEEP_SHOTS")) {
    fs::copy_file(file, fs::path(keep) / (std::string(shot.name) + ".png"),
                  fs::copy_options::overwrite_existing);
  }
  fs::remove(file);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FrontendShotTest,
    testing::Values(Shot{"main-menu",
                         "MainMenu",
                         "",
                         1.0,
                         {{"the PLAY button", 90, 180, 510, 280, kHot, 30000},
                          {"the ONE VS ONE button", 90, 312, 510, 405, kAccent, 30000},
                          {"the bottom row", 30, 610, 1250, 690, kQuiet, 40000}}},
                    Shot{"level-selection",
                         "MainMenu",
                         "at 0.5 tap PlayButton\nat 2.8 tap LevelButton1\n",
                         3.0,
                         {{"the highlight frame's top edge", 205, 172, 475, 180, kAccent, 1500},
                          {"the START button", 700, 600, 980, 680, kHot, 18000}}},
                    Shot{"shop",
                         "CarSelection",
                         "at 0.5 tap NextArrow\n",
                         1.0,
                         {{"the title", 30, 20, 630, 100, {0.06f, 0.07f, 0.11f}, 20000},
                          {"the BUY button", 940, 605, 1240, 695, kHot, 9000},
                          {"the level plate's accent bar", 205, 118, 455, 122, kAccent, 800},
                          {"the fighter's name plate", 485, 118, 795, 122, kAccent, 800},
                          {"the fighter's name", 490, 128, 790, 178, kAccent, 1500}}},
                    Shot{"privacy-policy",
                         "MainMenu",
                         "at 0.5 tap PrivacyPolicyButton\n",
                         1.0,
                         {{"the OK button", 525, 595, 755, 675, kAccent, 15000},
                          {"the text", 90, 130, 1190, 540, {1, 1, 1}, 10000}}},
                    Shot{"one-versus-one",
                         "MainMenu",
                         "at 0.5 tap OneVsOneButton\n",
                         3.0,
                         {{"the FIGHT button", 700, 605, 980, 695, kHot, 15000},
                          {"the fighter buttons", 50, 490, 990, 570, kQuiet, 40000}}}),
    [](const testing::TestParamInfo<Shot>& info) {
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
}  // namespace frontendtest
