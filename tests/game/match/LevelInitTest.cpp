/*
 * Checks what LevelInit does to a scene as it loads: which services it creates, when it starts the
 * music, which engine time settings it applies and which menu it opens. A test builds its scene
 * through Load, often by way of LoadWithAllFlags, then looks at the result, sometimes after
 * stepping the engine for some seconds. Time scale, frame rate and the sound switches are global,
 * so where a test wants LevelInit to meet a given value it sets that value before the load. Two
 * parameterised suites repeat the load for each service already present and for each switch turned
 * off.
 */
#include "game/match/LevelInit.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClips.h"
#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/audio/AudioPlayer.h"
#include "game/content/MatchResources.h"
#include "game/input/InputManager.h"
#include "game/match/MatchSceneFixture.h"
#include "game/presentation/CameraFollow.h"
#include "game/presentation/UIManager.h"
#include "game/state/GameConstants.h"

namespace {

using game::AudioPlayer;
using game::CameraFollow;
using game::GameConstants;
using game::InputManager;
using game::LevelInit;
using game::UIManager;

// Searches through the engine rather than a fixture's scene, because the HeldCase lambdas are
// built outside any fixture and cannot call CountOf.
template <class T>
int Count() {
  return static_cast<int>(eng::FindObjectsOfType<T>(true).size());
}

class LevelInitTest : public game_testing::MatchSceneFixture {
 protected:
  void SetUp() override {
    MatchSceneFixture::SetUp();
    // The resources have to be registered before a test loads its scene, since LevelInit creates
    // the services from them during the load.
    game::MatchResources::Register();
  }
  void TearDown() override {
    // Loading with a settings asset overwrites this global, so it goes back to -1, the value the
    // test without the asset expects to find.
    eng::Application::targetFrameRate = -1;
    MatchSceneFixture::TearDown();
  }

  // A scene holding only a LevelInit with every creation flag on, after
  // `before` has added what the scene already holds.
  LevelInit* LoadWithAllFlags(std::function<void(eng::Scene&)> before = {}) {
    // The stored builder captures this local by reference and stays in the fixture after the
    // return. That works because Load runs it before returning, and the next Load replaces it
    // before running anything.
    LevelInit* made = nullptr;
    Load([&](eng::Scene& s) {
      // Calling an empty std::function throws, so the default argument needs this check.
      if (before) before(s);
      auto* init = s.CreateObject("LevelInit")->AddComponent<LevelInit>();
      // The flags are set after the component is attached, so LevelInit must not act on them until
      // the builder has finished.
      init->createAudioPlayer = init->createInputManager = true;
      init->createUI = init->createGameCamera = true;
      made = init;
    });
    return made;
  }
  // Takes an object named Music as the sign that a track has started; the audio output itself is
  // not examined.
  bool musicStarted() { return scene().Find("Music") != nullptr; }
};

TEST_F(LevelInitTest, AddedComponentHasItsDefaults) {
  // Built directly, without a scene object, so no Awake or Start can change the fields before they
  // are read.
  LevelInit init;
  EXPECT_EQ(init.LevelMusic, "Music");
  EXPECT_EQ(init.showMenuAtStart, "");
  EXPECT_TRUE(init.playMusic);
  EXPECT_FALSE(init.createUI || init.createInputManager || init.createAudioPlayer ||
               init.createGameCamera);
}

TEST_F(LevelInitTest, MissingServicesAreCreatedFromTheirResources) {
  LevelInit* init = LoadWithAllFlags();
  EXPECT_EQ(CountOf<AudioPlayer>(), 1);
  EXPECT_EQ(CountOf<InputManager>(), 1);
  EXPECT_EQ(CountOf<UIManager>(), 1);
  EXPECT_EQ(CountOf<CameraFollow>(), 1);
  // The field refers to the created object, not to the component on it. The ASSERT stops the test
  // before an empty reference is used below.
  ASSERT_TRUE(init->audioplayer);
  EXPECT_NE(init->audioplayer->GetComponent<AudioPlayer>(), nullptr);
  EXPECT_EQ(init->audioplayer->transform().position(), glm::vec3(0.0f));
  ASSERT_NE(init->settings, nullptr);
}

TEST_F(LevelInitTest, FlagsOffCreateNothing) {
  Load([](eng::Scene& s) { s.CreateObject("LevelInit")->AddComponent<LevelInit>(); });
  // Counts cannot be negative, so a sum of 0 proves that each of the four is 0.
  EXPECT_EQ(CountOf<AudioPlayer>() + CountOf<InputManager>() + CountOf<UIManager>() +
                CountOf<CameraFollow>(),
            0);
}

// One service the scene already holds, with the way to add it and to count it. The service text
// also names the generated test, so it must be unique and hold only letters, digits or
// underscores.
struct HeldCase {
  const char* service;
  std::function<void(eng::SceneObject&)> add;
  std::function<int()> count;
};

class LevelInitHeldTest : public LevelInitTest, public testing::WithParamInterface<HeldCase> {};

TEST_P(LevelInitHeldTest, ServiceTheSceneHoldsIsNotDuplicated) {
  const HeldCase& c = GetParam();
  LevelInit* init = LoadWithAllFlags([&](eng::Scene& s) { c.add(*s.CreateObject("Held")); });
  // The creation flag is on as well, so 1 shows that a held service outranks the flag; 2 would
  // mean a duplicate.
  EXPECT_EQ(c.count(), 1) << c.service;
  // The conversion makes this a comparison of text; == on two char pointers would compare
  // addresses. The field stays empty because LevelInit records only a player it created itself.
  if (std::string(c.service) == "AudioPlayer") {
    EXPECT_FALSE(init->audioplayer);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Services, LevelInitHeldTest,
    testing::Values(
        HeldCase{"AudioPlayer", [](eng::SceneObject& o) { o.AddComponent<AudioPlayer>(); },
                 [] { return Count<AudioPlayer>(); }},
        HeldCase{"InputManager", [](eng::SceneObject& o) { o.AddComponent<InputManager>(); },
                 [] { return Count<InputManager>(); }},
        HeldCase{"UIManager", [](eng::SceneObject& o) { o.AddComponent<UIManager>(); },
                 [] { return Count<UIManager>(); }},
        HeldCase{"CameraFollow", [](eng::SceneObject& o) { o.AddComponent<CameraFollow>(); },
                 [] { return Count<CameraFollow>(); }}),
    [](const testing::TestParamInfo<HeldCase>& info) { return info.param.service; });

// Sound off makes no sound-effect player at all; music off keeps the player
// for the effects but starts no track.
struct SwitchCase {
  const char* label;
  bool sound, music;
};

class LevelInitSwitchTest : public LevelInitTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(LevelInitSwitchTest, SwitchedOffSchedulesNoMusic) {
  const SwitchCase& c = GetParam();
  GameConstants::isGameSound = c.sound;
  GameConstants::isGameMusic = c.music;
  LevelInit* init = LoadWithAllFlags();
  // With sound off LevelInit clears its own flag, which LoadWithAllFlags had set to true. The case
  // {false, true} thus ends with no player, and {true, false} keeps the flag and has one.
  EXPECT_EQ(init->createAudioPlayer, c.sound);
  EXPECT_EQ(CountOf<AudioPlayer>(), c.sound ? 1 : 0);
  EXPECT_FALSE(init->IsInvoking("PlayMusic"));
  // Three seconds is well past the one-second start delay, so a track started by some other route
  // than the named invoke would show up too.
  StepSeconds(3.0);
  EXPECT_FALSE(musicStarted());
}

INSTANTIATE_TEST_SUITE_P(Switches, LevelInitSwitchTest,
                         testing::Values(SwitchCase{"SoundOff", false, true},
                                         SwitchCase{"MusicOff", true, false}),
                         [](const auto& info) { return info.param.label; });

TEST_F(LevelInitTest, MusicStartsOneGameSecondInAndWaitsWhileTimeStands) {
  eng::AudioClips::AddStandardClips(eng::Resources::dataDirectory() / "sounds");
  LoadWithAllFlags();
  // Set after the load because the settings asset writes its own time scale during it. The three
  // seconds stepped at scale 0 must not count towards the delay.
  eng::Time::timeScale = 0.0f;
  StepSeconds(3.0);
  EXPECT_FALSE(musicStarted());
  eng::Time::timeScale = 1.0f;
  // The two steps bracket the start: 0.95 game seconds is just short of one, and 1.05 is just past
  // it.
  StepSeconds(0.95);
  EXPECT_FALSE(musicStarted());
  StepSeconds(0.1);
  EXPECT_TRUE(musicStarted());
  EXPECT_EQ(heard("Music"), std::vector<std::string>{"FightMusic play"});
}

TEST_F(LevelInitTest, PlayerTheSceneHeldGetsNoMusic) {
  LoadWithAllFlags([](eng::Scene& s) {
    eng::SceneObject* held = s.CreateObject("HeldPlayer");
    held->AddComponent<eng::AudioSource>();
    held->AddComponent<AudioPlayer>();
  });
  // Twice the delay after which a player made by LevelInit would have started its track.
  StepSeconds(2.0);
  EXPECT_FALSE(musicStarted());
}

TEST_F(LevelInitTest, SettingsAssetSetsTimeScaleAndFrameRate) {
  eng::Time::timeScale = 0.25f;
  LevelInit* init = LoadWithAllFlags();
  ASSERT_NE(init->settings, nullptr);
  EXPECT_EQ(eng::Time::timeScale, init->settings->timeScale);
  EXPECT_EQ(eng::Application::targetFrameRate, init->settings->framerate);
}

TEST_F(LevelInitTest, WithoutSettingsAssetTheEngineKeepsItsTimeScale) {
  // Has to come before the load, where LevelInit looks the asset up. Neither global is then
  // written, so 0.25 and -1 survive.
  RemoveSettings();
  eng::Time::timeScale = 0.25f;
  LevelInit* init = LoadWithAllFlags();
  EXPECT_EQ(init->settings, nullptr);
  EXPECT_EQ(eng::Time::timeScale, 0.25f);
  EXPECT_EQ(eng::Application::targetFrameRate, -1);
}

TEST_F(LevelInitTest, OpensTheFirstScreenByName) {
  eng::SceneObject* screen = nullptr;
  Load([&](eng::Scene& s) {
    eng::SceneObject* ui = s.CreateObject("UI");
    auto* manager = ui->AddComponent<UIManager>();
    screen = s.CreateObject("Objective", &ui->transform());
    // The entry's name is what showMenuAtStart is matched against, so both must be spelled alike.
    // The create flags stay off, which leaves this manager as the one to open the screen.
    manager->UIMenus.push_back({"Objective", screen});
    auto* init = s.CreateObject("LevelInit")->AddComponent<LevelInit>();
    init->showMenuAtStart = "Objective";
  });
  EXPECT_TRUE(screen->activeSelf());
}

}  // namespace
