/*
 * Checks the restart screen from input to scene reload. A punch, a kick, Return or a click sets
 * restartInProgress, plays a sound, flickers the caption and starts the fader; about a second
 * later the scene loads again. The first fixture registers a scene builder, so a reload really
 * builds new objects and can be counted. Input state and the global audio player outlive a scene,
 * so the fixture clears them around each test. The last test builds its own canvas to tell button
 * clicks from others.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioFixture.h"
#include "game/audio/AudioPlayer.h"
#include "game/audio/GlobalAudioPlayer.h"
#include "game/input/InputFixture.h"
#include "game/input/InputManager.h"
#include "game/presentation/ButtonFlicker.h"
#include "game/presentation/GameOverScrn.h"
#include "game/presentation/UIFader.h"

namespace {

using game::GameOverScrn;
using game::INPUTACTION;
using game::InputManager;

// Counts runs of BuildScene. SetUp's own load is the first, so a single restart makes it 2.
int loads = 0;

// The restart screen with a flickering caption, a fader and the sound player.
void BuildScene(eng::Scene& scene) {
  ++loads;
  eng::SceneObject* sounds = scene.CreateObject("AudioPlayer");
  sounds->AddComponent<eng::AudioSource>();
  auto* player = sounds->AddComponent<game::AudioPlayer>();
  game::AudioItem start;
  start.name = "ButtonStart";
  start.clip.push_back(std::make_shared<eng::AudioClip>("start", 1, std::vector<float>(4800)));
  player->AudioList.push_back(start);

  eng::SceneObject* faderObject = scene.CreateObject("Fader");
  auto* fader = faderObject->AddComponent<game::UIFader>();
  fader->img = faderObject->AddComponent<eng::Image>();

  eng::SceneObject* screen = scene.CreateObject("GameOver");
  auto* over = screen->AddComponent<GameOverScrn>();
  over->fader = fader;
  eng::SceneObject* caption = scene.CreateObject("Caption", &screen->transform());
  over->text = caption->AddComponent<eng::Text>();
  // Red at 0 to blue at 1: at position t the caption has red 1 - t and blue t, so a test can read
  // t from the colour.
  over->ColorTransition = game::ColorGradient({{0.0f, {1, 0, 0, 1}}, {1.0f, {0, 0, 1, 1}}});
  auto* flicker = caption->AddComponent<game::ButtonFlicker>();
  flicker->buttonText = over->text;
}

class GameOverScrnTest : public game_testing::AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    eng::Input::Reset();
    loads = 0;
    eng::SceneManager::Register("Restart", BuildScene);
    engine->LoadSceneNow("Restart");
    Step();
  }
  void TearDown() override {
    eng::Input::Reset();
    game::GlobalAudioPlayer::audioPlayer = nullptr;
    AudioFixture::TearDown();
  }
  // Looked up on each call, because a reload replaces the screen and an older pointer would
  // dangle.
  GameOverScrn* screen() { return eng::FindObjectOfType<GameOverScrn>(); }
  // Counts the sounds played through the object named AudioPlayer, which the scene uses for the
  // start sound alone.
  int startPlays() { return static_cast<int>(traceOf("AudioPlayer").size()); }
};

struct ActionCase {
  INPUTACTION action;
  bool restarts;
};

class GameOverActionTest : public GameOverScrnTest,
                           public testing::WithParamInterface<ActionCase> {};

TEST_P(GameOverActionTest, OnlyPunchAndKickRestart) {
  InputManager::CombatInputEvent(GetParam().action);
  // Read with no step after the event, so the screen must react inside the event call.
  EXPECT_EQ(screen()->restartInProgress, GetParam().restarts);
  EXPECT_EQ(startPlays(), GetParam().restarts ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Actions, GameOverActionTest,
                         testing::Values(ActionCase{INPUTACTION::PUNCH, true},
                                         ActionCase{INPUTACTION::KICK, true},
                                         ActionCase{INPUTACTION::DEFEND, false},
                                         ActionCase{INPUTACTION::JUMP, false},
                                         ActionCase{INPUTACTION::WEAPONATTACK, false},
                                         ActionCase{INPUTACTION::NONE, false}));

TEST_F(GameOverScrnTest, RestartsOnceThenReloadsTheScene) {
  InputManager::CombatInputEvent(INPUTACTION::PUNCH);
  StepSeconds(0.5);
  InputManager::CombatInputEvent(INPUTACTION::KICK);
  // The kick comes halfway through the restart and must not play the sound a second time.
  EXPECT_EQ(startPlays(), 1);
  EXPECT_EQ(loads, 1);
  StepSeconds(0.6);
  EXPECT_EQ(loads, 2);
  // This is the new screen, which starts with no restart under way.
  EXPECT_FALSE(screen()->restartInProgress);
}

TEST_F(GameOverScrnTest, RestartFlickersTheCaptionAndFadesOut) {
  auto* fader = eng::FindObjectOfType<game::UIFader>();
  auto* caption = screen()->text.get();
  InputManager::CombatInputEvent(INPUTACTION::PUNCH);
  bool hidden = false;
  for (int i = 0; i < 30; ++i) {
    Step();
    hidden = hidden || !caption->enabled();
  }
  EXPECT_TRUE(hidden);
  // 0.5 s delay, then 0.5 s to opaque; the scene reloads 1 s after the press.
  StepSeconds(0.45);
  // At 0.95 s the fade is 0.45 / 0.5 = 0.9 done. Any later and the reload would destroy the fader
  // this pointer refers to.
  EXPECT_GT(fader->img->color.a, 0.8f);
}

TEST_F(GameOverScrnTest, ReturnOrAClickRestarts) {
  for (bool useKey : {true, false}) {
    if (useKey) {
      eng::Input::SetKey(eng::KeyCode::Return, true);
    } else {
      eng::Input::SetMouseButton(0, true);
    }
    Step();
    EXPECT_TRUE(screen()->restartInProgress) << useKey;
    eng::Input::Reset();
    // Waits out the reload, so the second round meets a fresh screen that can restart again.
    StepSeconds(1.1);
    ASSERT_FALSE(screen()->restartInProgress);
  }
  // One load from SetUp and one for each of the two rounds.
  EXPECT_EQ(loads, 3);
}

TEST_F(GameOverScrnTest, SwitchedOffItHearsNoActions) {
  screen()->SetEnabled(false);
  InputManager::CombatInputEvent(INPUTACTION::PUNCH);
  EXPECT_FALSE(screen()->restartInProgress);
  // The screen is the only listener in this scene, so zero shows that switching it off
  // unsubscribes it.
  EXPECT_EQ(InputManager::onCombatInputEvent.listenerCount(), 0u);
}

TEST_F(GameOverScrnTest, CaptionColourPingPongsAlongTheGradient) {
  GameOverScrn* over = screen();
  over->speed = 1.0f;
  while (eng::Time::time < 0.5) Step();
  float rising = static_cast<float>(eng::Time::time);
  EXPECT_NEAR(over->text->color.r, 1.0f - rising, 1e-4f);
  EXPECT_NEAR(over->text->color.b, rising, 1e-4f);
  while (eng::Time::time < 1.5) Step();
  // At speed 1 the position rises with game time up to 1 and then falls back: at 1.5 s it is 2 -
  // 1.5 = 0.5.
  float falling = 2.0f - static_cast<float>(eng::Time::time);
  EXPECT_NEAR(over->text->color.b, falling, 1e-4f);
}

}  // namespace

namespace {

class GameOverClickTest : public game_testing::InputFixture {};

// The failed screen carries its own buttons: a click on one of them (MENU)
// is that button's alone, a click beside them restarts.
TEST_F(GameOverClickTest, AClickOnAButtonIsTheButtonsAClickBesideItRestarts) {
  engine->BeginBuild();
  eng::SceneObject* screen = MakeRect("GameOver", canvas, {0, 0}, {1280, 720})->gameObject();
  auto* over = screen->AddComponent<GameOverScrn>();
  MakeRect("FailedMenuButton", screen, {-170, -250}, {300, 120})
      ->gameObject()
      ->AddComponent<eng::Button>();
  engine->EndBuild();
  Frame();
  struct Click {
    glm::vec2 at;
    bool restarts;
  };
  // The button click has to come first: a restart keeps restartInProgress set, which would hide
  // the result of a click that must not restart.
  for (const Click& c : {Click{{-170, -250}, false}, Click{{300, 200}, true}}) {
    eng::Input::SetMousePosition(At(c.at));
    eng::Input::SetMouseButton(0, true);
    Frame();
    // The release gets a frame of its own, so the next round begins with a new press.
    eng::Input::SetMouseButton(0, false);
    Frame();
    EXPECT_EQ(over->restartInProgress, c.restarts) << c.at.x << ", " << c.at.y;
  }
}

}  // namespace
