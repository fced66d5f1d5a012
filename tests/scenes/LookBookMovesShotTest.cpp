#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "FrontendRun.h"
#include "PngRead.h"
#include "game/content/LookBookMovesScene.h"

namespace frontendtest {
// Named, not anonymous: the unity build puts the look book tests in one unit.
namespace lookbookmoves {

namespace fs = std::filesystem;
using Page = game::LookBookMovesScene;
using Hue = std::function<bool(glm::vec3)>;

const Hue kSkin = [](glm::vec3 c) {
  return c.r > 0.2f && c.r > c.g && c.g > c.b && c.r - c.b > 0.08f && c.r < 0.98f &&
         c.b > 0.45f * c.r;
};
const Hue kRed = [](glm::vec3 c) { return c.r > 0.25f && c.r > 3 * c.g && c.r > 3 * c.b; };
// The bat's wood: browner than skin, its blue well under half its red.
const Hue kWood = [](glm::vec3 c) {
  return c.r > 0.12f && c.g > 0.45f * c.r && c.g < 0.8f * c.r && c.b < 0.42f * c.r;
};
// A limb in the gap: skin, or the trunks' and boots' red, or the knee pads' gold.
const Hue kLimb = [](glm::vec3 c) {
  return kSkin(c) || kRed(c) || (c.r > 0.4f && c.g > 0.3f && c.b < 0.35f * c.r);
};

// One page at one window size, with the projection of the page's camera, so
// that checks are written in the ring's metres.
struct Shot {
  scenetest::Picture picture;
  float distance;

  glm::ivec2 Pixel(float x, float y) const {
    const float w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
    const float t = std::tan(glm::radians(Page::kFieldOfView / 2)) * distance;
    return {static_cast<int>(w / 2 - x / (t * w / h) * w / 2),
            static_cast<int>(h / 2 - (y - Page::kCameraHeight) / t * h / 2)};
  }
  // Pixels of `hue` in the box of world x from x0 to x1 and height y0 to y1.
  int Count(float x0, float x1, float y0, float y1, const Hue& hue) const {
    const glm::ivec2 a = Pixel(std::max(x0, x1), y1), b = Pixel(std::min(x0, x1), y0);
    int n = 0;
    for (int y = std::max(0, a.y); y < std::min(picture.height, b.y); ++y) {
      for (int x = std::max(0, a.x); x < std::min(picture.width, b.x); ++x) n += hue(picture.At(x, y));
    }
    return n;
  }
};

struct Window {
  int width, height;
  const char* suffix;
};
const Window kWindows[] = {{1280, 720, ""}, {2400, 1080, "-2400x1080"}};

class LookBookMovesShotTest : public FrontendRun {
 protected:
  Shot Take(std::string_view scene, float distance, const Window& w, const std::string& keep) {
    const fs::path file = fs::temp_directory_path() /
                          (std::to_string(::getpid()) + "-" + std::string(scene) + ".png");
    eng::HostOptions o = Headless("");
    o.headless = false;
    o.firstScene = std::string(scene);
    o.screenshotFile = file.string();
    o.screenshotAt = 0.5;
    o.windowWidth = w.width;
    o.windowHeight = w.height;
    EXPECT_EQ(Run(o), 0);
    Shot shot{scenetest::Picture::Load(file), distance};
    EXPECT_EQ(shot.picture.width, w.width);
    if (const char* dir = std::getenv("TURNBUCKLE_KEEP_SHOTS")) {
      fs::copy_file(file, fs::path(dir) / (keep + w.suffix + ".png"),
                    fs::copy_options::overwrite_existing);
    }
    fs::remove(file);
    return shot;
  }
};

// A jab and a cross to the head and a front kick to the belly, each at the
// frame its hit check runs: the striking arm or leg crosses the middle of the
// gap between the two fighters, where neither guard reaches, at the height
// the blow lands; above the heads the gap is empty.
TEST_F(LookBookMovesShotTest, BlowsReachAcrossTheGapAtTheirHeight) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.width);
    const Shot s = Take(Page::kBlows, Page::kCameraDistance, w, "look-book-blows");
    const float bands[][2] = {{1.3f, 1.6f}, {1.3f, 1.6f}, {0.7f, 1.05f}};
    for (int i = 0; i < 3; ++i) {
      const float middle = Page::kPairSpacing * static_cast<float>(1 - i);
      const int limb = s.Count(middle - 0.06f, middle + 0.06f, bands[i][0], bands[i][1], kLimb);
      EXPECT_GE(limb, 40 * w.height / 720) << "blow " << i + 1;
      EXPECT_LT(s.Count(middle - 0.06f, middle + 0.06f, 1.95f, 2.3f, kLimb), 5) << "blow " << i + 1;
      // And in a guard no limb is there: the gap before the target's chin.
      EXPECT_LT(s.Count(middle - 0.06f, middle + 0.06f, 1.05f, 1.25f, kSkin) +
                    s.Count(middle - 0.06f, middle + 0.06f, 0.3f, 0.6f, kLimb),
                limb)
          << "blow " << i + 1;
    }
  }
}

// Thrown up and back, then down on the mat: the red trunks of frames 2 and 3
// are carried high, those of frames 4 to 6 lie low, and none of the lying
// frames has them where a standing fighter's are.
TEST_F(LookBookMovesShotTest, TheKnockDownIsThrownUpThenLandsAndLies) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.width);
    const Shot s = Take(Page::kKnockDown, Page::kKnockDownCameraDistance, w,
                        "look-book-knock-down");
    auto trunks = [&](int i, float y0, float y1) {
      const float x = Page::kFrameX[i];
      return s.Count(x - 0.7f, x + 0.7f, y0, y1, kRed);
    };
    const int some = 60 * w.height / 720;
    EXPECT_GE(trunks(0, 0.7f, 1.1f), some) << "frame 1 standing";
    EXPECT_GE(trunks(1, 1.5f, 2.2f), some) << "frame 2 thrown high";
    EXPECT_GE(trunks(2, 1.05f, 1.6f), some) << "frame 3 falling";
    for (int i = 3; i < 6; ++i) {
      EXPECT_GE(trunks(i, 0.12f, 0.55f), some) << "frame " << i + 1 << " on the mat";
      // Near the pelvis only: the corner post's red pads stand behind the last frame.
      const float x = Page::kFrameX[i];
      EXPECT_LT(s.Count(x - 0.3f, x + 0.15f, 0.75f, 1.6f, kRed), 5)
          << "frame " << i + 1 << " not standing";
    }
  }
}

// The bat raised in the guard and at the hit, above the head (where the
// fighter's brown hair does not reach); the jab that meets the block crosses
// the gap at the height of the face.
TEST_F(LookBookMovesShotTest, TheBatIsHeldAndTheJabMeetsTheBlock) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.width);
    const Shot s = Take(Page::kWeapons, Page::kCameraDistance, w, "look-book-weapons");
    const int some = 40 * w.height / 720;
    const float held = Page::kPairSpacing;
    EXPECT_GE(s.Count(held - 0.6f, held + 0.3f, 1.85f, 2.4f, kWood), some) << "the bat held";
    const float swung = Page::kReach / 2;
    EXPECT_GE(s.Count(swung - 0.6f, swung + 0.3f, 1.85f, 2.4f, kWood), some) << "the bat swung";
    const float block = -Page::kPairSpacing;
    EXPECT_LT(s.Count(block - 1.0f, block + 1.0f, 1.85f, 2.4f, kWood), 5) << "no bat at the block";
    EXPECT_GE(s.Count(block - 0.06f, block + 0.06f, 1.3f, 1.6f, kLimb), some) << "the jab";
  }
}

}  // namespace lookbookmoves
}  // namespace frontendtest
