/*
 * Exercises the main menu from first start to leaving it: stored defaults, settings, dialogs, mode
 * buttons, links and the privacy policy, plus the walking fighter behind it. Tests set the stored
 * values, flags or data directory first, then open the menu, because it reads them as it starts.
 * After that they tap buttons, step the engine and check the result on screen, in the store, in
 * the audio trace or in the log. The fighter's tests need no menu scene and build a walker by
 * hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FrontendFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PathMover.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fixtures/TempPath.h"
#include "game/content/MenuAnimations.h"
#include "game/frontend/MainMenuPlayerController.h"
#include "game/frontend/MainMenuScript.h"
#include "game/state/GameConstants.h"

namespace game_testing {
namespace {

using game::GameConstants;
using nlohmann::json;

class MainMenuScriptTest : public FrontendFixture {};

// Compared with the whole store, so a key too many fails the test as well as a missing one.
const json kFirstRun = {{"xplevel", 500},          {"cash", 1000},      {"unlocklevel", 1},
                        {"steeringmode", "wheel"}, {"initialvalue", 1}, {"removeadds", 0}};

TEST_F(MainMenuScriptTest, FirstRunStoresTheSixValuesAndALaterStartWritesNothing) {
  Open("MainMenu");
  EXPECT_EQ(eng::Prefs::ToJson(), kFirstRun);
  // The cash spent, saved, and the menu opened again: nothing is written back.
  eng::Prefs::SetInt("cash", 0);
  // Saving clears the dirty mark, so a mark found after the second opening would have been set by
  // the menu itself.
  eng::Prefs::Save();
  Open("MainMenu");
  EXPECT_FALSE(eng::Prefs::dirty());
  // Zero cash is a real stored value and must not be taken for a missing one.
  EXPECT_EQ(eng::Prefs::GetInt("cash"), 0);
}

// A file with progress but no first-run marker (a save edited by hand, an
// older one) loses nothing: only what it lacks gets its first-run value.
TEST_F(MainMenuScriptTest, FirstRunKeepsTheProgressOfAFileWithoutTheMarker) {
  // In the second case the marker is present but 0, which counts as a first run: unlocklevel and
  // removeadds are filled in, while the cash of 0, the xplevel of 7 and "tilt" stay.
  const struct {
    const char* what;
    json file;
    json after;
  } cases[] = {
      {"no marker",
       {{"car1", 1}, {"cash", 25000}, {"unlocklevel", 6}},
       {{"car1", 1},
        {"cash", 25000},
        {"unlocklevel", 6},
        {"xplevel", 500},
        {"steeringmode", "wheel"},
        {"initialvalue", 1},
        {"removeadds", 0}}},
      {"a marker of 0",
       {{"initialvalue", 0}, {"cash", 0}, {"xplevel", 7}, {"steeringmode", "tilt"}},
       {{"cash", 0},
        {"xplevel", 7},
        {"unlocklevel", 1},
        {"steeringmode", "tilt"},
        {"initialvalue", 1},
        {"removeadds", 0}}},
  };
  for (const auto& c : cases) {
    // Replaces the whole file, so nothing from the case before carries over.
    Preset(c.file);
    Open("MainMenu");
    EXPECT_EQ(eng::Prefs::ToJson(), c.after) << c.what;
  }
}

// Opening the menu uses up the flag. If it stayed set, each later visit would skip the main panel.
TEST_F(MainMenuScriptTest, ComingBackAfterChoosingALevelOpensLevelSelectionOnce) {
  GameConstants::goingToLevelSelection = true;
  Open("MainMenu");
  EXPECT_TRUE(Shown("LevelSelectionPanel"));
  EXPECT_FALSE(Shown("MainMenuPanel"));
  EXPECT_FALSE(GameConstants::goingToLevelSelection);
  Open("MainMenu");
  EXPECT_TRUE(Shown("MainMenuPanel"));
  EXPECT_FALSE(Shown("LevelSelectionPanel"));
}

struct SettingsCase {
  bool music, sound;
};

class SettingsShowTest : public MainMenuScriptTest,
                         public testing::WithParamInterface<SettingsCase> {};

// The On button is the face shown while a setting is on, so exactly one of each pair is visible.
// Opening the dialog must not change either flag.
TEST_P(SettingsShowTest, FacesFollowTheFlagsAndTheClickNeedsSound) {
  GameConstants::isGameMusic = GetParam().music;
  GameConstants::isGameSound = GetParam().sound;
  Open("MainMenu");
  const int before = Clicks();
  Tap("SettingsButton");
  Step();
  EXPECT_TRUE(Shown("SettingsDialog"));
  EXPECT_EQ(Shown("MusicOnButton"), GetParam().music);
  EXPECT_EQ(Shown("MusicOffButton"), !GetParam().music);
  EXPECT_EQ(Shown("SoundOnButton"), GetParam().sound);
  EXPECT_EQ(Shown("SoundOffButton"), !GetParam().sound);
  EXPECT_EQ(Clicks() - before, GetParam().sound ? 1 : 0);
  EXPECT_EQ(GameConstants::isGameMusic, GetParam().music);
  EXPECT_EQ(GameConstants::isGameSound, GetParam().sound);
}

INSTANTIATE_TEST_SUITE_P(Flags, SettingsShowTest,
                         testing::Values(SettingsCase{true, true}, SettingsCase{true, false},
                                         SettingsCase{false, true}, SettingsCase{false, false}));

// A face shows the current state, so pressing an On button turns that setting off. Music is wanted
// again at the end, but with sound off its source must stay disabled and leave no trace.
TEST_F(MainMenuScriptTest, MusicOnWhileSoundIsOffShowsTheOnFaceButPlaysNothing) {
  Open("MainMenu");
  Tap("SettingsButton");
  Tap("SoundOnButton");  // sound off
  Tap("MusicOnButton");  // music off
  Step();
  // Clears the events of the opening and of the first presses; what remains must come from turning
  // music back on.
  audio->trace()->Clear();
  Tap("MusicOffButton");  // music on again
  // Thirty frames give a delayed start of the music time to show up.
  Step(30);
  EXPECT_TRUE(Shown("MusicOnButton"));
  EXPECT_FALSE(Shown("MusicOffButton"));
  EXPECT_TRUE(GameConstants::isGameMusic);
  EXPECT_FALSE(GameConstants::isGameSound);
  EXPECT_FALSE(Find("Music")->GetComponent<eng::AudioSource>()->isActiveAndEnabled());
  EXPECT_TRUE(trace().empty());
}

// The key is held for one frame and released in the next, so the dialog has to open from a single
// press. Mode and level are compared with the values from before, as opening and closing the
// dialog must not touch them.
TEST_F(MainMenuScriptTest, EscapeOpensTheExitDialogAndNoClosesIt) {
  Open("MainMenu");
  const GameConstantsValues before = GameConstantsValues::Read();
  // As a backend does: the frame's keys are taken at its start.
  eng::Input::BeginFrame();
  eng::Input::SetKey(eng::KeyCode::Escape, true);
  Step();
  eng::Input::BeginFrame();
  eng::Input::SetKey(eng::KeyCode::Escape, false);
  Step();
  EXPECT_TRUE(Shown("ExitDialog"));
  Tap("ExitNoButton");
  eng::Input::BeginFrame();
  Step();
  EXPECT_FALSE(Shown("ExitDialog"));
  EXPECT_TRUE(Shown("MainMenuPanel"));
  EXPECT_FALSE(eng::Application::quitRequested());
  EXPECT_EQ(GameConstantsValues::Read().mode, before.mode);
  EXPECT_EQ(GameConstantsValues::Read().levelNo, before.levelNo);
}

TEST_F(MainMenuScriptTest, YesQuitsTheGame) {
  Open("MainMenu");
  Tap("ExitButton");
  Tap("ExitYesButton");
  EXPECT_TRUE(eng::Application::quitRequested());
  EXPECT_EQ(log.Count("*** Application Quit ***"), 1);
}

struct ModeCase {
  const char* button;
  int mode;
  const char* shownAfter;  // a panel, or the scene loaded
};

class ModeButtonTest : public MainMenuScriptTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(ModeButtonTest, SetsTheModeShowsTheLoadingPictureAndMovesOnAfterTwoSeconds) {
  // None of the buttons sets 7, so the check below proves that the press wrote the mode. This
  // matters most for Play, whose mode is 0.
  GameConstants::mode = 7;
  Open("MainMenu");
  Tap(GetParam().button);
  Step();
  EXPECT_EQ(GameConstants::mode, GetParam().mode);
  EXPECT_TRUE(Shown("LoadingImage"));
  // At 1.9 seconds the menu must still be there, at 2.1 it must have moved on.
  StepSeconds(1.9);
  EXPECT_EQ(Scene(), "MainMenu");
  EXPECT_TRUE(Shown("MainMenuPanel"));
  StepSeconds(0.2);
  const std::string after = GetParam().shownAfter;
  // Practice leaves for another scene, which takes a few frames to load, while the other modes
  // switch panels inside the menu.
  if (after == "CarSelection") {
    Step(3);
    EXPECT_EQ(Scene(), "CarSelection");
  } else {
    EXPECT_TRUE(Shown(after));
    EXPECT_FALSE(Shown("MainMenuPanel"));
    EXPECT_FALSE(Shown("LoadingImage"));
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeButtonTest,
                         testing::Values(ModeCase{"PlayButton", 0, "LevelSelectionPanel"},
                                         ModeCase{"OneVsOneButton", 1, "OneVsOnePanel"},
                                         ModeCase{"PracticeButton", 2, "CarSelection"}));

struct LinkCase {
  const char* button;
  const char* url;
  int clicks;
};

class LinkTest : public MainMenuScriptTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTest, OpensTheLinkFromTheGameData) {
  Open("MainMenu");
  const int before = Clicks();
  Tap(GetParam().button);
  Step();
  // Compares the whole list, so opening the right page twice would fail too.
  EXPECT_EQ(eng::Application::openedUrls(), std::vector<std::string>{GetParam().url});
  EXPECT_EQ(Clicks() - before, GetParam().clicks);
}

// The expected addresses follow from the shipped link data, so a change there has to be matched
// here.
INSTANTIATE_TEST_SUITE_P(
    Links, LinkTest,
    testing::Values(LinkCase{"RateUsButton",
                             "https://play.google.com/store/apps/"
                             "details?id=com.turnbuckle.game&hl=en",
                             1},
                    LinkCase{"MoreAppsButton",
                             "https://play.google.com/store/apps/developer?id=Turnbuckle+Studio",
                             1}));

// No web page to fail to load: the policy ships in data/ and the game shows
// it, whole, inside its dialog, without a link.
TEST_F(MainMenuScriptTest, ThePrivacyPolicyIsShownInTheGameAndFitsItsDialog) {
  Open("MainMenu");
  const int before = Clicks();
  Tap("PrivacyPolicyButton");
  Step();
  EXPECT_TRUE(eng::Application::openedUrls().empty());
  EXPECT_TRUE(Shown("PrivacyPolicyDialog"));
  EXPECT_EQ(Clicks() - before, 1);
  auto* text = Find("PrivacyPolicyText")->GetComponent<eng::Text>();
  std::ifstream in(std::filesystem::path(TURNBUCKLE_DATA_DIR) / "privacy-policy.txt");
  std::ostringstream file;
  file << in.rdbuf();
  // Without this, an unreadable file and an empty text on screen would match and pass.
  ASSERT_FALSE(file.str().empty());
  EXPECT_EQ(text->text, file.str());
  for (const char* says : {"collects no information", "saved on this device only",
                           "no network connections", "no advertising network"}) {
    EXPECT_NE(text->text.find(says), std::string::npos) << says;
  }
  const eng::Rect box = Find("PrivacyPolicyText")->GetComponent<eng::RectTransform>()->rect();
  // Wraps the text at the box's width; the number of lines times line height and spacing is the
  // height it needs.
  const std::size_t lines = text->Lines(box.width()).size();
  const float height = static_cast<float>(lines) * text->activeFont()->LineHeight(text->fontSize) *
                       text->lineSpacing;
  EXPECT_LE(height, box.height()) << lines << " lines";
  Tap("PrivacyOkButton");
  EXPECT_FALSE(Shown("PrivacyPolicyDialog"));
  // One click for opening the dialog and one for OK.
  EXPECT_EQ(Clicks() - before, 2);
}

// The directory holds the links file alone, so the policy is what the log reports as not found.
// The dialog must still open, with an empty text.
TEST_F(MainMenuScriptTest, WithoutThePolicyTextTheDialogOpensEmptyAndSaysSo) {
  const std::filesystem::path data = testing_support::TempPath("links-only");
  std::filesystem::create_directories(data);
  std::filesystem::copy_file(std::filesystem::path(TURNBUCKLE_DATA_DIR) / "links.json",
                             data / "links.json",
                             std::filesystem::copy_options::overwrite_existing);
  eng::Resources::SetDataDirectory(data);
  Open("MainMenu");
  EXPECT_TRUE(log.Contains("privacy policy not found: " + (data / "privacy-policy.txt").string()));
  Tap("PrivacyPolicyButton");
  EXPECT_TRUE(Shown("PrivacyPolicyDialog"));
  EXPECT_EQ(Find("PrivacyPolicyText")->GetComponent<eng::Text>()->text, "");
  std::filesystem::remove_all(data);
}

TEST_F(MainMenuScriptTest, WithoutTheLinksFileTheLinkButtonsOpenNothingAndSaySo) {
  // The directory is never created, so the links file cannot be found there.
  eng::Resources::SetDataDirectory(testing_support::TempPath("no-data"));
  Open("MainMenu");
  Tap("RateUsButton");
  EXPECT_TRUE(eng::Application::openedUrls().empty());
  EXPECT_TRUE(log.Contains("links not found: "));
  // A press without link settings logs one line and opens nothing.
  EXPECT_EQ(log.Count("no link settings: cannot open the store page"), 1);
}

TEST_F(MainMenuScriptTest, RemoveAddsIsCopiedWhenTheMenuStarts) {
  Preset({{"initialvalue", 1}, {"removeadds", 1}});
  // Starts from the opposite value, so the 1 can only come from the store.
  game::MainMenuScript::removeaddsStatus = 0;
  Open("MainMenu");
  EXPECT_EQ(game::MainMenuScript::removeaddsStatus, 1);
}

// The menu fighter's pose at a stop of its path.
class ChangeAnimationTest : public FrontendFixture {
 protected:
  // The controller is added last and then one frame runs, so it starts with the animator and any
  // path mover already in place. With a path, that frame also sets the walker moving over five
  // units.
  eng::SceneObject* Walker(bool withPath) {
    eng::SceneObject* o = Create("Walker");
    auto* animator = o->AddComponent<eng::Animator>();
    animator->controller = game::MenuAnimations::MenuWalker();
    if (withPath) {
      auto* path = o->AddComponent<eng::PathMover>();
      path->waypoints = {{5, 0, 0}, {0, 0, 0}};
    }
    controller = o->AddComponent<game::MainMenuPlayerController>();
    Step();
    return o;
  }
  game::MainMenuPlayerController* controller = nullptr;
};

// Without a path there is nothing to stop, so neither the pose flag nor the routine may start.
TEST_F(ChangeAnimationTest, WithoutAPathMoverNothingChanges) {
  eng::SceneObject* o = Walker(false);
  controller->ChangeAnimation();
  EXPECT_FALSE(o->GetComponent<eng::Animator>()->GetBool("isshoot"));
  EXPECT_FALSE(controller->IsRoutineRunning("PoseThenWalkOn"));
}

// The pose lasts one second: at 0.9 the fighter must stand exactly where it stopped, at 1.1 the
// flag is cleared and the path moves again.
TEST_F(ChangeAnimationTest, StopsPosesForASecondAndWalksOn) {
  eng::SceneObject* o = Walker(true);
  auto* path = o->GetComponent<eng::PathMover>();
  ASSERT_TRUE(path->isMoving());
  controller->ChangeAnimation();
  EXPECT_FALSE(path->isMoving());
  EXPECT_TRUE(o->GetComponent<eng::Animator>()->GetBool("isshoot"));
  const glm::vec3 stoppedAt = o->transform().position();
  StepSeconds(0.9);
  EXPECT_EQ(o->transform().position(), stoppedAt);
  StepSeconds(0.2);
  EXPECT_FALSE(o->GetComponent<eng::Animator>()->GetBool("isshoot"));
  EXPECT_TRUE(path->isMoving());
}

}  // namespace
}  // namespace game_testing
