/*
 * Drops a tagged unit into a kill box and checks whether it is removed, handed over or followed by
 * a scene restart. Load copies a test's setup into the global `pit` and loads the scene, BuildPit
 * reads the setup from there, and the callbacks write their counts back into it. Since `pit` lives
 * outside the scene, the counts survive a restart, and a second build shows up as loads == 2. The
 * tests step the engine until the faller is gone, or for a fixed time, and then read the counts.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "game/fighters/FighterFixture.h"
#include "game/fighters/KillBox.h"
#include "game/presentation/UIFader.h"
#include "game/presentation/UIManager.h"

namespace {

// What the pit scene is built with, and what happened to its faller.
struct Pit {
  std::string tag;
  bool restartOnPlayer = false;
  bool restartOnEnemy = false;
  bool withUI = false;
  bool listened = false;  // the scene takes a fallen player over
  // Raised by each build of the scene: 1 after the first load, 2 after one restart.
  int loads = 0;
  int handedOver = 0;
  int deaths = 0;
  int removals = 0;
};
// BuildPit is registered as a plain function without a context argument, so setup and results pass
// through this global.
Pit pit;

// Stands for a unit's own death handling: counts "Death" and its removal.
class UnitDeathCounter : public eng::Component {
 public:
  UnitDeathCounter() { Expose("Death", &UnitDeathCounter::Death); }
  // Counts the removal of the object itself, so a unit that is destroyed without a "Death" message
  // still shows up here.
  void OnDestroy() override { ++pit.removals; }

 private:
  void Death() { ++pit.deaths; }
};

// A kill box under a falling unit, and optionally the UI with its fader.
void BuildPit(eng::Scene& scene) {
  ++pit.loads;
  eng::SceneObject* box = scene.CreateObject("KillBox");
  box->transform().SetPosition(glm::vec3(0.0f, -5.0f, 0.0f));
  auto* trigger = box->AddComponent<eng::BoxCollider>();
  trigger->SetSize(glm::vec3(20.0f, 2.0f, 20.0f));
  // As a trigger the box reports the unit without holding it up. The unit starts 3 units above the
  // box's centre.
  trigger->SetIsTrigger(true);
  auto* kill = box->AddComponent<game::KillBox>();
  kill->RestartOnPlayerKill = pit.restartOnPlayer;
  kill->RestartOnEnemyKill = pit.restartOnEnemy;
  // Subscribing is itself the condition under test, so without `listened` no handler may be
  // attached at all.
  if (pit.listened) {
    kill->onPlayerFall.Subscribe([](eng::SceneObject* faller) {
      if (faller && faller->name == "Faller") ++pit.handedOver;
    });
  }

  eng::SceneObject* unit = scene.CreateObject("Faller");
  unit->tag = pit.tag;
  unit->transform().SetPosition(glm::vec3(0.0f, -2.0f, 0.0f));
  unit->AddComponent<eng::Rigidbody>();
  unit->AddComponent<eng::SphereCollider>()->SetRadius(0.3f);
  unit->AddComponent<UnitDeathCounter>();

  if (!pit.withUI) return;
  eng::SceneObject* ui = scene.CreateObject("UI");
  auto* manager = ui->AddComponent<game::UIManager>();
  eng::SceneObject* faderObject = scene.CreateObject("Fader", &ui->transform());
  auto* fader = faderObject->AddComponent<game::UIFader>();
  fader->img = faderObject->AddComponent<eng::Image>();
  manager->UI_fader = fader;
  // The fader starts inactive, so finding it active later shows that the restart switched it on.
  faderObject->SetActive(false);
}

class KillBoxTest : public game_testing::FighterFixture {
 protected:
  void SetUp() override {
    FighterFixture::SetUp();
    eng::SceneManager::Register("Pit", BuildPit);
  }
  void Load(const Pit& setup) {
    // Replaces the whole struct, which also sets the counts of the previous test back to zero. It
    // has to come before the load, because BuildPit reads `pit`.
    pit = setup;
    engine->LoadSceneNow("Pit");
  }
  // Steps until the faller is gone (or 2 s have passed); the game time then.
  double UntilRemoved() {
    // The loop also ends when the limit is reached with the faller still there, so a caller that
    // depends on the removal has to check it separately.
    for (int i = 0; i < 100 && eng::SceneObject::Find("Faller"); ++i) Frames();
    return eng::Time::time;
  }
};

struct RestartCase {
  const char* tag;
  bool onPlayer, onEnemy;
  // The expected outcome, while the fields above are the input.
  bool restarts;
};

void PrintTo(const RestartCase& c, std::ostream* os) {
  *os << c.tag << (c.onPlayer ? " restart-on-player" : "")
      << (c.onEnemy ? " restart-on-enemy" : "");
}

class KillBoxRestartTest : public KillBoxTest, public testing::WithParamInterface<RestartCase> {};

TEST_P(KillBoxRestartTest, RemovesWhateverFallsInAndRestartsOnlyForItsTag) {
  const RestartCase& c = GetParam();
  Pit setup;
  setup.tag = c.tag;
  setup.restartOnPlayer = c.onPlayer;
  setup.restartOnEnemy = c.onEnemy;
  Load(setup);
  UntilRemoved();
  // Read before the extra frames, since a restarted scene brings a new faller whose removal would
  // count as well.
  EXPECT_EQ(pit.removals, 1);
  EXPECT_EQ(pit.deaths, 0) << "removed, never killed";
  Frames(2);
  EXPECT_EQ(pit.loads, c.restarts ? 2 : 1);
}

// A restart needs the flag that matches the tag: a player with just the enemy flag causes none,
// and an untagged unit causes none even with both flags set.
INSTANTIATE_TEST_SUITE_P(Tags, KillBoxRestartTest,
                         testing::Values(RestartCase{"Player", false, false, false},
                                         RestartCase{"Player", true, false, true},
                                         RestartCase{"Player", false, true, false},
                                         RestartCase{"Enemy", false, false, false},
                                         RestartCase{"Enemy", true, false, false},
                                         RestartCase{"Enemy", false, true, true},
                                         RestartCase{"Untagged", true, true, false}));

// A scene that listens gets its fallen player whole, with no restart; anyone
// else still goes.
class KillBoxHandOverTest : public KillBoxTest, public testing::WithParamInterface<const char*> {};

TEST_P(KillBoxHandOverTest, AListenedPlayerIsHandedOverInsteadOfRemoved) {
  const bool player = std::string(GetParam()) == "Player";
  Pit setup;
  setup.tag = GetParam();
  // The restart is asked for on purpose, so that a single load shows the listener taking
  // precedence over it.
  setup.restartOnPlayer = true;
  setup.listened = true;
  Load(setup);
  // A fixed wait, because a player that is handed over stays in the scene and waiting for its
  // removal would run to the limit.
  Frames(60);
  EXPECT_EQ(pit.handedOver, player ? 1 : 0);
  EXPECT_EQ(pit.removals, player ? 0 : 1);
  EXPECT_EQ(pit.loads, 1) << "no restart";
}

INSTANTIATE_TEST_SUITE_P(Tags, KillBoxHandOverTest, testing::Values("Player", "Enemy"));

TEST_F(KillBoxTest, WithAFaderTheRestartFadesOutForSevenTenthsOfASecond) {
  Pit setup;
  setup.tag = "Player";
  setup.restartOnPlayer = true;
  setup.withUI = true;
  Load(setup);
  const double removed = UntilRemoved();
  auto* fader = eng::FindObjectOfType<game::UIFader>();
  ASSERT_NE(fader, nullptr);
  EXPECT_TRUE(fader->gameObject()->activeSelf());
  // The two checks enclose the 0.7 s fade: at 0.6 s the scene is still the first one and the image
  // mostly opaque, at 0.8 s the second load has happened. The image is read before the reload,
  // while its scene still exists.
  RunTo(removed + 0.6);
  EXPECT_EQ(pit.loads, 1);
  EXPECT_GT(fader->img->color.a, 0.7f);
  RunTo(removed + 0.8);
  EXPECT_EQ(pit.loads, 2);
}

}  // namespace
