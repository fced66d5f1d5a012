#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "PngRead.h"
#include "SceneRun.h"

namespace scenetest {
namespace {

namespace fs = std::filesystem;

// A step up to the sparring partner, then the blow.
constexpr const char* kJab = "at 0.3 stick 1 0 for 0.7\nat 1.5 press PUNCH\n";
constexpr const char* kKick = "at 0.3 stick 1 0 for 0.7\nat 1.5 press KICK\n";

struct Blow {
  const char* name;
  const char* script;
  double at;  // the frame of contact, the flash up
  int width, height;
};

class HitFeelShotTest : public SceneRun, public testing::WithParamInterface<Blow> {};

// How many pixels of a strip are not the black of a bar.
int Lit(const Picture& p, int x0, int x1) {
  int lit = 0;
  for (int y = 0; y < p.height; ++y) {
    for (int x = x0; x < x1; ++x) lit += glm::length(p.At(x, y)) > 0.03f;
  }
  return lit;
}

// A blow at contact in the training ring: the flash's hot yellow at the
// point of contact, and a picture that reaches the window's every edge, with
// no bars, at 16:9 and on a 20:9 phone.
TEST_P(HitFeelShotTest, TheBlowFlashesAtContactAndThePictureFillsTheScreen) {
  const Blow& blow = GetParam();
  const fs::path file =
      fs::temp_directory_path() / (std::to_string(::getpid()) + "-" + blow.name + ".png");
  eng::HostOptions o = Training(blow.script);
  o.headless = false;
  o.windowWidth = blow.width;
  o.windowHeight = blow.height;
  o.viewAspect = 16.0f / 9.0f;  // the fight's shape, as the program sets it
  o.screenshotFile = file.string();
  o.screenshotAt = blow.at;
  ASSERT_EQ(Run(o), 0);
  const Picture p = Picture::Load(file);
  ASSERT_EQ(p.width, blow.width);
  ASSERT_EQ(p.height, blow.height);
  const int strip = p.width / 40;
  const int full = strip * p.height;
  EXPECT_GT(Lit(p, 0, strip), full / 2) << "the left edge is drawn, not a bar";
  EXPECT_GT(Lit(p, p.width - strip, p.width), full / 2) << "the right edge is drawn, not a bar";
  int dark = 0;
  for (int y = 0; y < p.height; y += 2) {
    for (int x = 0; x < p.width; x += 2) dark += glm::length(p.At(x, y)) < 0.08f;
  }
  EXPECT_LT(dark * 4 * 3, p.width * p.height) << "less than a third of the picture near-black";
  // The flash: bright warm yellow around the fighters, in the middle of the picture.
  EXPECT_GE(p.Count(p.width / 4, p.height / 8, p.width * 3 / 4, p.height * 3 / 4,
                    {1.0f, 0.86f, 0.35f}, 0.16f),
            p.width * p.height / 4000)
      << "the impact flash";
  if (const char* keep = std::getenv("TURNBUCKLE_KEEP_SHOTS")) {
    fs::copy_file(file, fs::path(keep) / (std::string(blow.name) + ".png"),
                  fs::copy_options::overwrite_existing);
  }
  fs::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Blows, HitFeelShotTest,
                         testing::Values(Blow{"jab-contact", kJab, 1.65, 1280, 720},
                                         Blow{"jab-contact-2400x1080", kJab, 1.65, 2400, 1080},
                                         Blow{"jab-contact-915x412", kJab, 1.65, 915, 412},
                                         Blow{"kick-contact", kKick, 1.75, 1280, 720},
                                         Blow{"kick-contact-2400x1080", kKick, 1.75, 2400, 1080}),
                         [](const testing::TestParamInfo<Blow>& info) {
                           std::string n = info.param.name;
                           for (char& c : n) c = c == '-' ? '_' : c;
                           return n;
                         });

}  // namespace
}  // namespace scenetest
