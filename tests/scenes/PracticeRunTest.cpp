/*
 * Runs the practice scene from scripts of timed commands and checks what happens in it. A test
 * puts its probe into `onLook`, the script's "look" lines call it while the scene is running, and
 * the samples are judged after Run returns. The pause test uses state dumps instead of looks. The
 * game's settings are static, so the fixture resets them around each test, and a test must write
 * its own values after SetUp and before Run.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "FrontendRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptCommandTable.h"
#include "engine/ui/Image.h"
#include "game/enemies/EnemyManager.h"
#include "game/state/GameConstants.h"

namespace frontendtest {
namespace {

using nlohmann::json;

// Practice in the real "Game" scene, straight from the fighter shop; the
// test's verb "look" looks at the scene.
class PracticeRun : public FrontendRun {
 protected:
  void SetUp() override {
    FrontendRun::SetUp();
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    // The command looks up `onLook` when it runs, not when it is registered, so a test can assign
    // its probe after SetUp. It captures the fixture, which is why TearDown has to unregister it
    // before the fixture is destroyed.
    eng::ScriptCommandTable::Game().Register(
        "look", [](const std::vector<std::string>&) { return std::string(); },
        [this](const eng::ScriptCommand&, eng::ScriptRunner&) { onLook(); });
  }
  void TearDown() override {
    eng::ScriptCommandTable::Game().Unregister("look");
    game::GameConstants::ResetAllStatic2();
    FrontendRun::TearDown();
  }

  eng::HostOptions Practice(const std::string& script) {
    game::GameConstants::mode = 2;
    eng::HostOptions o = Headless(script);
    o.firstScene = "Game";
    return o;
  }

  static std::string Looks(double from, double to, double step) {
    std::string text;
    // The 1e-9 keeps the last look when the added steps drift slightly past the end: from 0.5 to
    // 3.0 in steps of 0.05 makes 51 lines, both ends included.
    for (double t = from; t < to + 1e-9; t += step) text += fmt::format("at {:.3f} look\n", t);
    return text;
  }

  std::function<void()> onLook = [] {};
};

eng::SceneObject* Bag() {
  return eng::SceneObject::Find("PunchingBag");
}

// The first dust the bag raised, while it lasts.
eng::SceneObject* DustOn(eng::SceneObject& bag) {
  for (eng::Transform* child : bag.transform().children()) {
    // Compares only the start of the name, so a dust whose name has something appended is found
    // too.
    if (child->gameObject()->name.rfind("DustEffectLandOne", 0) == 0) return child->gameObject();
  }
  return nullptr;
}

struct DustLook {
  bool seen = false;
  glm::vec3 local{0.0f}, world{0.0f}, carried{0.0f};  // carried: where the bag puts it
};

// The player walks into the hanging bag and pushes it: the dust it raises
// under itself swings along with it.
TEST_F(PracticeRun, DustRaisedByTheBagSwingsWithIt) {
  std::vector<DustLook> looks;
  // Captures the local list by reference, which holds because Run finishes before the test leaves
  // its scope. A look without a bag or a dust still adds an unseen entry, so that neighbours in
  // the list are neighbours in time.
  onLook = [&looks] {
    DustLook l;
    eng::SceneObject* bag = Bag();
    if (eng::SceneObject* dust = bag ? DustOn(*bag) : nullptr) {
      const glm::vec3 local = dust->transform().localPosition();
      l = {true, local, dust->transform().position(), bag->transform().TransformPoint(local)};
    }
    looks.push_back(l);
  };
  ASSERT_EQ(Run(Practice("at 0.5 stick 1 0 for 1.6\n" + Looks(0.5, 3.0, 0.05) + "at 3.1 quit\n")),
            0);
  float swung = 0.0f;
  for (std::size_t i = 1; i < looks.size(); ++i) {
    const DustLook &a = looks[i - 1], &b = looks[i];
    // An equal local position is taken as the sign of one and the same dust; a pair that spans two
    // dusts would measure the gap between them as a swing.
    if (!a.seen || !b.seen || a.local != b.local) continue;  // the same dust on both looks
    EXPECT_NEAR(glm::distance(b.world, b.carried), 0.0f, 1e-3f);
    swung = std::max(swung, glm::distance(a.world, b.world));
  }
  // Without this the test would pass when no dust ever appeared, since the loop would then have
  // compared nothing.
  EXPECT_GT(swung, 0.01f) << "a dust was seen moving while the bag swung";
}

TEST_F(PracticeRun, TheWarmUpIndicatorIsFullAfterAHundredPhysicsSteps) {
  std::vector<std::pair<double, float>> fills;
  onLook = [&fills] {
    auto* fill = eng::SceneObject::Find("WarmUpFill")->GetComponent<eng::Image>();
    fills.emplace_back(eng::Time::time, fill->fillAmount());
  };
  ASSERT_EQ(Run(Practice(Looks(0.5, 2.5, 1.0 / 60.0) + "at 2.6 quit\n")), 0);
  for (const auto& [time, fill] : fills) {
    SCOPED_TRACE(fmt::format("at {:.3f}", time));
    // A step every 0.02 s of game time, none before the first frame ends.
    const int steps = static_cast<int>(std::floor(time / 0.02 + 1e-6));
    // At 0.5 s there have been 25 steps and the fill is 0.25; from 2 s on the count is capped at
    // 100, which makes it 1.
    EXPECT_NEAR(fill, std::min(steps, 100) * 0.01f, 1e-4f);
    if (steps >= 100) {
      // Exact on purpose: adding 0.01f a hundred times need not land on 1, and an indicator that
      // is nearly full would pass the looser check above.
      EXPECT_EQ(fill, 1.0f);
    }
  }
}

TEST_F(PracticeRun, ThePauseDialogLeavesForTheMainMenuWithTheSavedProgressKept) {
  const json saved = {
      {"xplevel", 500},    {"cash", 2500},    {"unlocklevel", 3}, {"steeringmode", "wheel"},
      {"initialvalue", 1}, {"removeadds", 0}, {"car0", 1},        {"rateus", 2}};
  Preset(saved);
  // Both differ from the 0 and 1 expected in the last dump, so that dump shows they were reset on
  // the way to the menu.
  game::GameConstants::levelNo = 3;
  game::GameConstants::carNo = 2;
  // The first dump waits until 40 s to show that practice is still running by then. The later gaps
  // leave time for the dialog to open and for the main menu to load before each dump.
  ASSERT_EQ(Run(Practice("at 40 dump-state\nat 40.1 tap PauseButton\nat 40.5 dump-state\n"
                         "at 40.6 tap PauseMenuButton\nat 44 dump-state\nat 44.1 quit\n")),
            0);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0]["scene"], "Game") << "practice has no end of its own";
  EXPECT_EQ(d[0]["screens"], json::array({"TouchScreenControls"})) << "no result screen";
  EXPECT_EQ(d[1]["buttons"],
            json::array({"ResumeButton", "PauseRestartButton", "PauseMenuButton"}));
  EXPECT_EQ(d[2]["scene"], "MainMenu");
  EXPECT_EQ(d[2]["GameConstants"]["levelNo"], 0);
  EXPECT_EQ(d[2]["GameConstants"]["carNo"], 1);
  // Compares the whole document, so a field that was added, dropped or changed on the way out
  // fails as well.
  EXPECT_EQ(SavedFile(), saved);
}

}  // namespace
}  // namespace frontendtest
