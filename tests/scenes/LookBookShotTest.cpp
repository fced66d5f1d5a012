#include <algorithm>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "FrontendRun.h"
#include "PngRead.h"

namespace frontendtest {
namespace {

namespace fs = std::filesystem;

// Rough hues of a lit pixel, enough to tell the fighters' own colours apart.
using Hue = std::function<bool(glm::vec3)>;
const Hue kRed = [](glm::vec3 c) { return c.r > 0.25f && c.r > 3 * c.g && c.r > 3 * c.b; };
const Hue kBlue = [](glm::vec3 c) { return c.b > 0.25f && c.b > 2 * c.r && c.b > 1.8f * c.g; };
const Hue kGreen = [](glm::vec3 c) { return c.g > 0.2f && c.g > 2 * c.r && c.g > 2 * c.b; };
const Hue kPurple = [](glm::vec3 c) {
  return c.r > 0.15f && c.b > 0.15f && c.g < 0.5f * std::min(c.r, c.b);
};

// Where the book is drawn: the 16:9 middle of the window, which a wider
// screen widens around, and its scale against 1280x720.
struct Page {
  int left;
  float scale;
  int X(float x) const { return left + static_cast<int>(x * scale); }
  int Y(float y) const { return static_cast<int>(y * scale); }
};

int CountHue(const scenetest::Picture& p, const Page& page, int x0, int x1, const Hue& hue) {
  // Down to the fighters' knees: below lies the mat, with the hall's logo printed in red.
  // Not the outermost 40 px either: the corner posts' red pads stand there, as
  // bright as the red trunks or not as the rigs light them.
  int n = 0;
  for (int y = page.Y(80); y < page.Y(560); ++y) {
    for (int x = std::max(page.X(x0), page.X(40)); x < std::min(page.X(x1), page.X(1240)); ++x) {
      n += hue(p.At(x, y));
    }
  }
  return n;
}

struct Size {
  const char* test;
  const char* name;  // of the kept picture
  int width, height;
};

class LookBookShotTest : public FrontendRun, public testing::WithParamInterface<Size> {};

// The four fighters of the shop side by side: each body stands where it is
// meant to, and each shows its own attire colour, one nobody else wears.
TEST_P(LookBookShotTest, TheLookBookShowsFourFightersEachInTheirOwnColours) {
  const Size& size = GetParam();
  const fs::path file = fs::temp_directory_path() /
                        (std::to_string(::getpid()) + "-" + size.name + ".png");
  eng::HostOptions o = Headless("");
  o.headless = false;
  o.firstScene = "LookBook";
  o.windowWidth = size.width;
  o.windowHeight = size.height;
  o.screenshotFile = file.string();
  o.screenshotAt = 0.5;
  ASSERT_EQ(Run(o), 0);
  const scenetest::Picture p = scenetest::Picture::Load(file);
  ASSERT_EQ(p.width, size.width);
  ASSERT_EQ(p.height, size.height);
  const float scale = size.height / 720.0f;
  const Page page{(size.width - static_cast<int>(1280 * scale)) / 2, scale};
  const int area = static_cast<int>(scale * scale);  // pixel counts grow with the square
  // Columns of 320 px, left to right: Rex Ryder, Blue Comet, Iron Tusk, Golden Vandal.
  const std::array<Hue, 4> own = {kRed, kBlue, kGreen, kPurple};
  for (int i = 0; i < 4; ++i) {
    const int mine = CountHue(p, page, 320 * i, 320 * (i + 1), own[i]);
    EXPECT_GE(mine, 1000 * area) << "fighter " << i + 1 << " in its colour";
    for (int j = 0; j < 4; ++j) {
      if (j == i) continue;
      EXPECT_LT(CountHue(p, page, 320 * j, 320 * (j + 1), own[i]) * 4, mine)
          << "fighter " << i + 1 << "'s colour on fighter " << j + 1;
    }
  }
  // Skin around each head: a face, not a ball of attire. Down to the
  // shoulders of the shortest, whose feet stand on the mat like the others'.
  for (int i = 0; i < 4; ++i) {
    const int x = page.X(320 * i + 160);
    int skin = 0;
    for (int y = page.Y(120); y < page.Y(265); ++y) {
      for (int dx = page.Y(-50); dx < page.Y(50); ++dx) {
        const glm::vec3 c = p.At(x + dx, y);
        skin += c.r > 0.2f && c.r > c.g && c.g > c.b && c.r - c.b > 0.08f && c.r < 0.98f;
      }
    }
    EXPECT_GE(skin, 300 * area) << "fighter " << i + 1 << "'s head and shoulders";
  }
  if (const char* keep = std::getenv("TURNBUCKLE_KEEP_SHOTS")) {
    fs::copy_file(file, fs::path(keep) / (std::string(size.name) + ".png"),
                  fs::copy_options::overwrite_existing);
  }
  fs::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LookBookShotTest,
                         testing::Values(Size{"hd", "look-book", 1280, 720},
                                         Size{"wide", "look-book-wide", 2400, 1080}),
                         [](const testing::TestParamInfo<Size>& info) {
                           return std::string(info.param.test);
                         });

}  // namespace
}  // namespace frontendtest
