/*
 * Drives the match controller through whole scenes and checks what the player would see: the
 * objective dialog, help button, opponent's partner, revive offer, pause, exits and match end.
 * Tests set the static GameConstants that a scene reads, load a match by mode (0 career, 1 one
 * versus one, 2 practice), then change health or press buttons and step physics or time. Results
 * are read from visible objects, logged lines, played clips and the time scale. A career match
 * stands still until its objective is confirmed, so tests that need a running career fight press
 * OK first. Time scale is shared by the dialogs, the video offer and slow motion, which is why
 * several tests check who may restore it.
 */
#include "game/match/Gameplayscript.h"

#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/match/ControllerFixture.h"
#include "game/match/Countdown.h"
#include "game/match/Gameoverscript.h"
#include "game/match/OfflineRewardedAds.h"
#include "game/presentation/CamSlowMotionDelay.h"
#include "game/state/GameConstants.h"
#include "game/state/LevelConstants.h"

namespace {

using game::GameConstants;
using game::LevelConstants;

// Helpers are protected because the test macros generate subclasses of the fixture, and the
// parameterised suites below derive from it as well.
class GameplayscriptTest : public game_testing::ControllerFixture {
 protected:
  // Counts how often a clip was played, so a test can tell one play from none or from a repeat.
  int clips(const std::string& clip) {
    int n = 0;
    for (const auto& e : traceOf("Sound Manger")) n += e.clip == clip ? 1 : 0;
    return n;
  }
  int logged(const std::string& line) { return log.Count(line); }
  // A career match with its objective read: the fight runs from the OK.
  void StartCareer() {
    LoadMatch(0);
    control->OkObjectiveButton_OnClick();
  }
  // Returns the one-based positions of the visible objects, matching how levels and fighters are
  // numbered: if only row[3] is shown, the result is {4}. Comparing the whole list with a single
  // number also proves that nothing else in the row is visible.
  std::vector<int> shownNumbers(const std::vector<eng::Ref<eng::SceneObject>>& row) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (shown(row[i])) numbers.push_back(static_cast<int>(i) + 1);
    }
    return numbers;
  }
};

class CareerObjectiveTest : public GameplayscriptTest, public testing::WithParamInterface<int> {};

// Level numbers start at 1 and the table at 0, so level 4 must show levelObjective[3] and the
// fourth picture. The portrait follows carNo independently of the level, hence the fixed 3.
TEST_P(CareerObjectiveTest, LevelNShowsRowNMinusOneAndItsPicture) {
  const int level = GetParam();
  GameConstants::levelNo = level;
  GameConstants::carNo = 3;
  // Cleared before loading, so the check for true further down can only pass if loading the career
  // match set it.
  GameConstants::isGameStarted = false;
  LoadMatch(0);
  const std::string& objective = LevelConstants::levelObjective[level - 1];
  EXPECT_EQ(control->objective_Text->text, objective);
  EXPECT_EQ(logged("objective:" + objective), 1);
  EXPECT_EQ(shownNumbers(control->levelsobjective), std::vector<int>{level});
  EXPECT_EQ(shownNumbers(control->playerPotraits), std::vector<int>{3});
  EXPECT_TRUE(GameConstants::isGameStarted);
  EXPECT_TRUE(shown(control->timeDialogue) && shown(control->remainigPlayersDialogue));
  // The conditions are joined with "or" inside a false check, so one visible object among them is
  // enough to fail it.
  EXPECT_FALSE(shown(control->OneVSOne) || shown(control->cutSceneObject) ||
               shown(control->pauseDialog_UI) || shown(control->practiceModeObject) ||
               shown(control->loadingimages) || shown(control->helpButton) ||
               shown(control->enemyCheatPartner));
}

// First, middle and last level: 1 and 10 sit on the edges of the valid range, and 11 is tested as
// the first value past it.
INSTANTIATE_TEST_SUITE_P(Levels, CareerObjectiveTest, testing::Values(1, 4, 10));

TEST_F(GameplayscriptTest, ALevelOutsideTheTableKeepsTheDialogTextAndSaysSo) {
  // 11 is one past the last level and 0 would become index -1. INT_MIN matters because subtracting
  // 1 from it overflows, so the range has to be checked before the index is computed.
  for (int level : {11, 0, INT_MAX, INT_MIN}) {  // from --set, any int
    GameConstants::levelNo = level;
    LoadMatch(0);
    EXPECT_EQ(control->objective_Text->text, "") << level;
    EXPECT_TRUE(shownNumbers(control->levelsobjective).empty()) << level;
    EXPECT_TRUE(log.Contains(fmt::format("Gameplayscript: level {} has no objective", level)))
        << level;
  }
}

class PracticeStartTest : public GameplayscriptTest, public testing::WithParamInterface<bool> {};

// Run with the flag both false and true, since a single starting value could not tell "left alone"
// from "set to that value". A career load, in contrast, turns the flag on.
TEST_P(PracticeStartTest, KeepsIsGameStartedAsItWas) {
  GameConstants::isGameStarted = GetParam();
  LoadMatch(2);
  EXPECT_EQ(GameConstants::isGameStarted, GetParam());
  EXPECT_TRUE(shown(control->practiceModeObject));
  EXPECT_FALSE(shown(control->cutSceneObject));
}

INSTANTIATE_TEST_SUITE_P(StartedBefore, PracticeStartTest, testing::Bool());

// The player's health on consecutive physics steps, and whether the help
// button comes up on that step (pressed whenever it shows, the partner's turn
// over at once).
struct HelpCase {
  // Used as the generated test name, so it must be unique within the suite and hold only letters,
  // digits or underscores, as GoogleTest requires.
  const char* label;
  int mode;
  // Runs in parallel with help: entry i is the health set before step i, and help[i] is what the
  // button must show after it. Both lists need the same length, because the collected results are
  // compared as a whole.
  std::vector<int> hp;
  std::vector<bool> help;
};

class HelpButtonTest : public GameplayscriptTest, public testing::WithParamInterface<HelpCase> {};

TEST_P(HelpButtonTest, ComesUpAtEachThresholdInOneVersusOneOnly) {
  const HelpCase& c = GetParam();
  LoadMatch(c.mode);
  // Start from a hidden button, so the first recorded value comes from the first step and not from
  // the state of the scene.
  control->helpButton->SetActive(false);
  std::vector<bool> seen;
  for (int hp : c.hp) {
    healthOf(player)->CurrentHp = hp;
    PhysicsStep();
    seen.push_back(shown(control->helpButton));
    // Press the button and end the partner's turn at once. A threshold passed while the partner is
    // in has to wait, so without this the next one could not show on its own step.
    if (shown(control->helpButton)) {
      playerPartner->GetComponent<game::CheatPartner>()->helpButtonOnClick();
      playerPartner->SetActive(false);
    }
  }
  EXPECT_EQ(seen, c.help);
}

// Thresholds are 80, 60, 40 and 20, each inclusive and used once: 81 shows nothing, the first 80
// shows the button and the second 80 does not. In HeavyHit, health 35 is below three thresholds
// but only one is taken per step, so the button shows three times and the fourth step is quiet, as
// 20 is not reached.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, HelpButtonTest,
    testing::Values(
        // At 0 the match is lost: no partner can be called in any more.
        HelpCase{"OneVersusOne",
                 1,
                 {81, 80, 80, 61, 60, 41, 40, 21, 20, 1, 0, 0},
                 {false, true, false, false, true, false, true, false, true, false, false, false}},
        // One heavy hit from 100 to 35 uses up 80, 60 and 40 on consecutive steps.
        HelpCase{"HeavyHit", 1, {35, 35, 35, 35}, {true, true, true, false}},
        HelpCase{"Career", 0, {80, 60, 40, 20, 0}, {false, false, false, false, false}},
        HelpCase{"Practice", 2, {80, 60, 40, 20, 0}, {false, false, false, false, false}}),
    [](const auto& info) { return info.param.label; });

// A scene that places its fighter itself, with no spawn point.
TEST_F(GameplayscriptTest, WithoutASpawnPointThePlayerIsFoundByItsTag) {
  LoadMatch(1);
  // With the reference gone, the step can only read the player's health by finding the player
  // another way. Health 80 is the first help threshold, so a visible button proves it was found.
  control->currentplayer = nullptr;
  control->helpButton->SetActive(false);
  healthOf(player)->CurrentHp = 80;
  PhysicsStep();
  EXPECT_TRUE(shown(control->helpButton));
}

// The opponent's health on consecutive physics steps, and the thresholds
// logged as its partner is sent in.
struct PartnerCase {
  const char* label;
  std::vector<int> hp;
  // Lists thresholds, not health values, in the order they are used up. It can be shorter than hp,
  // since steps without an entry add nothing.
  std::vector<int> sentAt;
};

class EnemyPartnerEntryTest : public GameplayscriptTest,
                              public testing::WithParamInterface<PartnerCase> {};

TEST_P(EnemyPartnerEntryTest, ComesInAtEightyFiftyAndTwenty) {
  const PartnerCase& c = GetParam();
  // Set before loading, like the other GameConstants that choose what a match contains.
  GameConstants::onevsoneobject = 2;
  LoadMatch(1);
  std::vector<int> sent;
  for (int hp : c.hp) {
    healthOf(opponent())->CurrentHp = hp;
    PhysicsStep();
    // The checker holds the next threshold and has already dropped by 30 when the partner appears,
    // so adding 30 gives the one just used: after the first entry it is 50, which records 80.
    // After the last it is -10, which records 20.
    if (shown(control->enemyCheatPartner)) sent.push_back(control->powerEnemyChecker + 30);
    // Take the partner out again, so that finding it visible after the next step means a new
    // entry.
    control->enemyCheatPartner->SetActive(false);
  }
  EXPECT_EQ(sent, c.sentAt);
  // A count of exactly one also catches a threshold that is announced again on later steps.
  for (int threshold : c.sentAt) {
    EXPECT_EQ(logged("power Checker is : " + std::to_string(threshold)), 1) << threshold;
  }
}

// In HeavyHit, health 45 is below both 80 and 50. The first step uses 80, the second 50, and the
// third sends nobody because 45 is still above 20.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, EnemyPartnerEntryTest,
    testing::Values(PartnerCase{"Falling", {81, 80, 79, 51, 50, 21, 20, 19}, {80, 50, 20}},
                    PartnerCase{"HeavyHit", {45, 45, 45}, {80, 50}}),
    [](const auto& info) { return info.param.label; });

TEST_F(GameplayscriptTest, TheOpponentsPartnerStaysOutOfCareer) {
  StartCareer();
  // 10 is below all three entry thresholds, so only the mode can keep the partner out. The checker
  // staying at 80 shows that no threshold was used up either.
  healthOf(control->enemy1VS1Players[0])->CurrentHp = 10;
  PhysicsStep();
  EXPECT_FALSE(shown(control->enemyCheatPartner));
  EXPECT_EQ(control->powerEnemyChecker, 80);
}

// Whether the offer comes up on one physics step.
struct OfferCase {
  const char* label;
  int hp;
  bool loaded, started, offered;
};

class RewardedOfferTest : public GameplayscriptTest,
                          public testing::WithParamInterface<OfferCase> {};

// The first case meets all three conditions and each of the others breaks exactly one, so a
// failure points at the condition concerned. The health limit is inclusive: 25 brings the offer
// and 26 does not.
TEST_P(RewardedOfferTest, NeedsLowHealthALoadedVideoAndAStartedMatch) {
  const OfferCase& c = GetParam();
  StartCareer();
  ads.loaded = c.loaded;
  GameConstants::isGameStarted = c.started;
  healthOf(player)->CurrentHp = c.hp;
  PhysicsStep();
  EXPECT_EQ(shown(control->RewardedvideoDialogue), c.offered);
  // The offer stops the match while it is open, so the time scale must be 0 exactly when the
  // dialog is up.
  EXPECT_EQ(eng::Time::timeScale, c.offered ? 0.0f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Offers, RewardedOfferTest,
                         testing::Values(OfferCase{"LowHealth", 25, true, true, true},
                                         OfferCase{"HealthAbove", 26, true, true, false},
                                         OfferCase{"NoVideo", 25, false, true, false},
                                         OfferCase{"NotStarted", 25, true, false, false}),
                         [](const auto& info) { return info.param.label; });

TEST_F(GameplayscriptTest, TheOfferWaitsForAVideoAndComesOncePerLoad) {
  StartCareer();
  healthOf(player)->CurrentHp = 20;
  // Health is low enough from the first step, but without a loaded video these steps must neither
  // show the offer nor use up its single chance.
  for (int i = 0; i < 10; ++i) PhysicsStep();
  EXPECT_FALSE(shown(control->RewardedvideoDialogue));
  ads.loaded = true;
  PhysicsStep();
  EXPECT_TRUE(shown(control->RewardedvideoDialogue));
  control->Revive_No();
  EXPECT_FALSE(shown(control->RewardedvideoDialogue));
  EXPECT_EQ(eng::Time::timeScale, 1.0f);
  // Health is still 20 and the video still loaded, so only the memory of the earlier offer keeps
  // the dialog from returning.
  for (int i = 0; i < 10; ++i) PhysicsStep();
  EXPECT_FALSE(shown(control->RewardedvideoDialogue));
}

TEST_F(GameplayscriptTest, WatchingTheVideoRestoresSeventyHealthWithoutAnEvent) {
  StartCareer();
  ads.loaded = true;
  healthOf(player)->CurrentHp = 10;
  PhysicsStep();
  control->Revive_Yes();
  EXPECT_EQ(ads.shows, 1);
  EXPECT_FALSE(shown(control->RewardedvideoDialogue));
  EXPECT_EQ(eng::Time::timeScale, 0.0f) << "the service gives the time back";
  int events = 0;
  // Subscribed just before the reward, so the count covers only what GiveReward raises. The health
  // goes from 10 to 70 without listeners being told.
  game::HealthSystem::onHealthChange.Subscribe([&](float, eng::SceneObject*) { ++events; });
  control->GiveReward();
  EXPECT_EQ(healthOf(player)->CurrentHp, 70);
  EXPECT_EQ(events, 0);
}

TEST_F(GameplayscriptTest, TheRewardWithoutAPlayerIsLoggedNotFollowed) {
  LoadMatch(0);
  eng::Destroy(player.get());
  Step();
  // Opened by hand, because the check is that GiveReward closes the dialog even when there is no
  // player to heal.
  control->RewardedvideoDialogue->SetActive(true);
  control->GiveReward();
  EXPECT_FALSE(shown(control->RewardedvideoDialogue));
  EXPECT_TRUE(log.Contains("Gameplayscript: no player to give the reward to"));
}

TEST_F(GameplayscriptTest, PausingFreezesTheFightBannerAndTheCountdown) {
  LoadMatch(0);
  // The countdown gives the test a second thing that runs on game time, next to the delayed fight
  // clip, so both can be seen to stop and go on.
  auto* countdown = control->timeDialogue->AddComponent<game::Countdown>();
  countdown->startTimer(10.0f);
  control->OkObjectiveButton_OnClick();
  EXPECT_FALSE(shown(control->objective_UI));
  EXPECT_TRUE(shown(control->fight));
  StepTo(eng::Time::time + 1.0);
  const float left = countdown->timeLeft;
  control->PauseButton_OnClick();
  EXPECT_TRUE(GameConstants::isGamePause && shown(control->pauseDialog_UI));
  EXPECT_FALSE(shown(control->UserCanvas));
  // Steps a fixed number of frames instead of aiming at a game time, which would not be reached
  // while the match is paused.
  for (int i = 0; i < 300; ++i) Step(1, kPhysicsStep);
  EXPECT_EQ(clips("fight"), 0);
  EXPECT_FALSE(banner->IsPlaying("FightButtonAnimation2"));
  EXPECT_FLOAT_EQ(countdown->timeLeft, left);
  control->ResumeButton_OnClick();
  EXPECT_FALSE(GameConstants::isGamePause || shown(control->pauseDialog_UI));
  EXPECT_TRUE(shown(control->UserCanvas));
  // The clip is due 2 seconds of game time after OK. One second passed before the pause, so 0.9
  // more gives 1.9 and silence, and a further 0.2 gives 2.1 and the clip. Had the paused frames
  // counted, it would have played already.
  StepTo(eng::Time::time + 0.9);
  EXPECT_EQ(clips("fight"), 0);
  StepTo(eng::Time::time + 0.2);
  EXPECT_EQ(clips("fight"), 1);
  EXPECT_TRUE(banner->IsPlaying("FightButtonAnimation2"));
  EXPECT_LT(countdown->timeLeft, left - 1.0f);
}

// The pause dialog's ways out: what they keep and when the scene changes.
struct LeaveCase {
  const char* label;
  bool restart;
  const char* scene;
  // Delay in game seconds between the button press and the scene change.
  double after;
  // Values expected right after the press and again in the new scene: Restart keeps 6 and 3, while
  // the main menu goes back to level 0 and car 1.
  int levelNo, carNo;
};

class LeaveTest : public GameplayscriptTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, LoadsTheSceneAfterItsDelay) {
  const LeaveCase& c = GetParam();
  GameConstants::levelNo = 6;
  GameConstants::carNo = 3;
  LoadMatch(0);
  control->PauseButton_OnClick();
  // Raised by hand so the check below shows that leaving clears this flag as well as the pause.
  GameConstants::isGameOver = true;
  if (c.restart) {
    control->RestartButton_OnClick();
  } else {
    control->MainMenuButton_OnClick();
  }
  // The waits below are measured in game time, which stood still behind the pause dialog, so the
  // button has to restore the scale for the delay to run out.
  EXPECT_EQ(eng::Time::timeScale, 1.0f);
  EXPECT_TRUE(shown(control->loadingimages));
  EXPECT_FALSE(GameConstants::isGamePause || GameConstants::isGameOver);
  EXPECT_EQ(GameConstants::levelNo, c.levelNo);
  EXPECT_EQ(GameConstants::carNo, c.carNo);
  // One click from the pause button and one from the button that leaves.
  EXPECT_EQ(clips("click"), 2);
  // Brackets the delay: for Restart the old scene must still be there at 0.9 seconds and the new
  // one at 1.2.
  StepTo(eng::Time::time + c.after - 0.1);
  EXPECT_EQ(scene().name(), kSceneName);
  StepTo(eng::Time::time + 0.3);
  EXPECT_EQ(scene().name(), c.scene);
  EXPECT_EQ(GameConstants::levelNo, c.levelNo);
  EXPECT_EQ(GameConstants::carNo, c.carNo);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeaveTest,
                         testing::Values(LeaveCase{"Restart", true, "Game", 1.0, 6, 3},
                                         LeaveCase{"MainMenu", false, "MainMenu", 2.0, 0, 1}),
                         [](const auto& info) { return info.param.label; });

// How a match ends: the clip at once, the flag and the screen after the delay.
struct EndCase {
  const char* label;
  bool won;
  const char* clip;
};

class MatchEndTest : public GameplayscriptTest, public testing::WithParamInterface<EndCase> {};

TEST_P(MatchEndTest, PlaysItsClipThenHandsOverToTheResultScreens) {
  const EndCase& c = GetParam();
  StartCareer();
  auto* over = control->gameObject()->AddComponent<game::Gameoverscript>();
  over->gameOver_Dialog = control->timeDialogue;  // stands in for the failed screen
  over->gameOver_Dialog1 = control->OneVSOne;     // and the complete screen
  // A career load shows this object, so it is hidden first. Otherwise the failed screen would seem
  // to be up before the match had ended.
  control->timeDialogue->SetActive(false);
  control->gameOverScript = over;
  control->StartRoutine(c.won ? control->CallLevelComplete(2.0f) : control->CallLevelFILED(2.0f));
  // Checked before any time is stepped: the routine plays its clip as soon as it starts, ahead of
  // its 2 second wait.
  EXPECT_EQ(clips(c.clip), 1);
  StepTo(eng::Time::time + 1.9);
  EXPECT_FALSE(GameConstants::isGameOver);
  StepTo(eng::Time::time + 0.2);
  EXPECT_TRUE(GameConstants::isGameOver);
  EXPECT_EQ(GameConstants::levelComplete, c.won);
  // Exactly one of the two screens may be visible, and which one depends on the result.
  EXPECT_EQ(shown(over->gameOver_Dialog1), c.won);
  EXPECT_EQ(shown(over->gameOver_Dialog), !c.won);
}

INSTANTIATE_TEST_SUITE_P(Ends, MatchEndTest,
                         testing::Values(EndCase{"Won", true, "levelcomplete"},
                                         EndCase{"Lost", false, "levelfailed"}),
                         [](const auto& info) { return info.param.label; });

}  // namespace

// Sent to the background mid-fight, the match waits behind the pause dialog;
// coming back leaves it there for the player to resume.
TEST_F(GameplayscriptTest, GoingToTheBackgroundPausesTheMatchOnce) {
  LoadMatch(0);
  control->OkObjectiveButton_OnClick();
  eng::Application::onApplicationPause.Raise(true);
  EXPECT_TRUE(GameConstants::isGamePause && shown(control->pauseDialog_UI));
  EXPECT_EQ(eng::Time::timeScale, 0.0f);
  // Coming back to the foreground must not resume by itself; only the Resume button below does.
  eng::Application::onApplicationPause.Raise(false);
  EXPECT_TRUE(GameConstants::isGamePause && shown(control->pauseDialog_UI));
  control->ResumeButton_OnClick();
  GameConstants::isGameOver = true;  // the result screens are up: nothing to pause
  eng::Application::onApplicationPause.Raise(true);
  EXPECT_FALSE(GameConstants::isGamePause || shown(control->pauseDialog_UI));
  EXPECT_EQ(eng::Time::timeScale, 1.0f);
}

namespace {

// Behind the pause dialog nothing moves, whoever else gives the time back
// meanwhile: each case writes time scale 1 there its own way.
enum class Restorer { VideoDeclinedWhileAway, SponsorCardEnds, SlowMotionEnds };

struct PauseHoldCase {
  const char* label;
  Restorer restorer;
};

class PauseHoldTest : public GameplayscriptTest,
                      public testing::WithParamInterface<PauseHoldCase> {};

TEST_P(PauseHoldTest, TheMatchStandsUntilResume) {
  StartCareer();
  switch (GetParam().restorer) {
    case Restorer::VideoDeclinedWhileAway:
      ads.loaded = true;
      // Below the offer's limit of 25, so with a video loaded the next step opens the dialog that
      // is then declined behind the pause.
      healthOf(player)->CurrentHp = 20;
      PhysicsStep();
      ASSERT_TRUE(shown(control->RewardedvideoDialogue));
      eng::Application::onApplicationPause.Raise(true);  // the pause dialog comes over the offer
      control->Invoke("Revive_No", 0.0f);  // within a frame, as the button's press comes
      break;
    case Restorer::SponsorCardEnds: {
      auto* sponsor = control->gameObject()->AddComponent<game::OfflineRewardedAds>();
      // Waits just past the warm-up before asking for the video, so that its card is running when
      // the pause comes.
      StepSeconds(sponsor->warmUpSeconds + 0.1);
      sponsor->ShowRewardedVideo();
      control->PauseButton_OnClick();  // the card counts real seconds on
      break;
    }
    case Restorer::SlowMotionEnds: {
      auto* slow = control->gameObject()->AddComponent<game::CamSlowMotionDelay>();
      // Pausing one frame later puts the pause in the middle of the slow motion. Its 1.5 seconds
      // are well inside the 7 stepped below, so an ending that ignored the pause would show up.
      slow->StartSlowMotionDelay(1.5f);
      Step();
      control->PauseButton_OnClick();
      break;
    }
  }
  // Guards the setup: without a real pause the checks below would say nothing about holding it.
  ASSERT_TRUE(GameConstants::isGamePause);
  const double paused = eng::Time::time;
  // Long enough for each restorer to make its attempt. The exact comparison that follows allows no
  // game time at all to slip through.
  StepSeconds(7.0);
  EXPECT_EQ(eng::Time::time, paused);
  EXPECT_EQ(eng::Time::timeScale, 0.0f);
  control->ResumeButton_OnClick();
  StepSeconds(1.0);
  // About one second should have passed since Resume; 0.9 leaves room for the frame length.
  EXPECT_GT(eng::Time::time, paused + 0.9);
}

INSTANTIATE_TEST_SUITE_P(
    Restorers, PauseHoldTest,
    testing::Values(PauseHoldCase{"VideoDeclinedWhileAway", Restorer::VideoDeclinedWhileAway},
                    PauseHoldCase{"SponsorCardEnds", Restorer::SponsorCardEnds},
                    PauseHoldCase{"SlowMotionEnds", Restorer::SlowMotionEnds}),
    [](const auto& info) { return info.param.label; });

// The career's objective is read with the fight standing: nothing moves
// until its OK, not even after the pause dialog came and went meanwhile.
TEST_F(GameplayscriptTest, TheObjectiveHoldsTheMatchUntilItsOk) {
  // The objective is still open here, so the match is held without the pause dialog. Resume may
  // remove only its own hold: if it simply set the time scale to 1, the second wait would move the
  // clock.
  LoadMatch(0);
  auto* countdown = control->timeDialogue->AddComponent<game::Countdown>();
  countdown->startTimer(10.0f);
  const double shownAt = eng::Time::time;
  const float left = countdown->timeLeft;
  StepSeconds(3.0);
  eng::Application::onApplicationPause.Raise(true);
  control->ResumeButton_OnClick();
  StepSeconds(3.0);
  EXPECT_EQ(eng::Time::time, shownAt);
  EXPECT_FLOAT_EQ(countdown->timeLeft, left);
  control->OkObjectiveButton_OnClick();
  StepSeconds(1.0);
  EXPECT_GT(eng::Time::time, shownAt + 0.9);
  EXPECT_LT(countdown->timeLeft, left - 0.9f);
}

// Once the match is decided nobody fights on: a partner in the ring stands
// down and never lets the one it held go, and the opponent's partner is not
// sent in again as the fallen opponent's health passes its thresholds.
enum class Fallen { Opponent, Player };

struct DecidedCase {
  const char* label;
  Fallen fallen;
};

class MatchDecidedTest : public GameplayscriptTest,
                         public testing::WithParamInterface<DecidedCase> {};

TEST_P(MatchDecidedTest, EveryFighterStops) {
  LoadMatch(1);
  StepTo(1.0);  // the ring opponent is out for the intro; the test brings it back
  opponent()->SetActive(true);
  if (GetParam().fallen == Fallen::Opponent) {
    // 79 is under the first threshold of 80, so the opponent's partner comes in and the next
    // threshold becomes 50.
    healthOf(opponent())->CurrentHp = 79;
    PhysicsStep();
    ASSERT_TRUE(shown(control->enemyCheatPartner));
  } else {
    // Names the opponent as the one attacking the player before the partner is called in, so the
    // partner has someone to hold.
    game::CheatPartner::inflictorOfPlayer = opponent();
    playerPartner->GetComponent<game::CheatPartner>()->helpButtonOnClick();
  }
  StepTo(eng::Time::time + 1.5);  // the one held is held
  if (GetParam().fallen == Fallen::Opponent) {
    // A drop to 0 also passes 50 and 20. Without a stop once the match is decided, the next entry
    // would log "power Checker is : 50", which is checked for below.
    healthOf(opponent())->CurrentHp = 0;
  } else {
    healthOf(player)->CurrentHp = 0;
  }
  PhysicsStep();
  StepTo(eng::Time::time + 10.0);  // past either partner's turn
  for (game::EnemyAI* unit : scene().FindObjectsOfType<game::EnemyAI>(true)) {
    EXPECT_FALSE(unit->enableAI) << unit->gameObject()->name;
  }
  EXPECT_EQ(logged("power Checker is : 50"), 0);
  EXPECT_FALSE(shown(control->helpButton));
}

INSTANTIATE_TEST_SUITE_P(Falls, MatchDecidedTest,
                         testing::Values(DecidedCase{"OpponentDown", Fallen::Opponent},
                                         DecidedCase{"PlayerDown", Fallen::Player}),
                         [](const auto& info) { return info.param.label; });

// HELP shows exactly when pressing it brings the partner in: a threshold
// passed while the partner is in waits for it to come back; a partner
// knocked out in the ring is never called again.
TEST_F(GameplayscriptTest, HelpShowsOnlyWhenThePartnerCanCome) {
  LoadMatch(1);
  auto* helper = playerPartner->GetComponent<game::CheatPartner>();
  healthOf(player)->CurrentHp = 80;
  PhysicsStep();
  ASSERT_TRUE(shown(control->helpButton));
  helper->helpButtonOnClick();
  // Passes the second threshold while the partner is still in the ring. It must be kept, not lost,
  // because the button has to appear for it once the turn ends.
  healthOf(player)->CurrentHp = 60;
  PhysicsStep();
  EXPECT_FALSE(shown(control->helpButton)) << "the partner is in already";
  // The partner's turn is over within 6.1 seconds, and the button must then come up with health
  // unchanged at 60.
  StepTo(eng::Time::time + 6.1);
  ASSERT_FALSE(playerPartner->activeSelf()) << "its turn is over";
  EXPECT_TRUE(shown(control->helpButton)) << "60 passed meanwhile";

  helper->helpButtonOnClick();
  healthOf(playerPartner)->CurrentHp = 0;  // knocked out in the ring
  StepTo(eng::Time::time + 6.1);
  // 40 is a threshold that would normally bring the button up, so its absence can only come from
  // the partner having been knocked out.
  healthOf(player)->CurrentHp = 40;
  PhysicsStep();
  EXPECT_FALSE(shown(control->helpButton)) << "no partner left to call";
}

}  // namespace
