/*
 * Checks the result screens: what a win or a loss writes, what the screens show and what their
 * buttons do. SetUp loads a scene with one Gameoverscript and its dialogs hidden. A test then sets
 * the level and mode in GameConstants and the cash, unlocked level and rate-us state in Prefs, and
 * calls the script's methods directly. Scene loads and the freeze behind the revive offer come two
 * game seconds after the call, so those tests step frames on both sides of that moment. With a
 * RewardCountUp attached, the win's texts and the rate-us prompt are delayed as well.
 */
#include "game/match/Gameoverscript.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundManagerScript.h"
#include "game/match/MatchSceneFixture.h"
#include "game/presentation/RewardCountUp.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"

namespace {

using eng::Prefs;
using game::GameConstants;
using game::Gameoverscript;
using game::PrefKeys;

// The result screens as the game scene lays them out, all hidden, and empty
// scenes standing in for the ones the buttons load.
class GameoverscriptTest : public game_testing::MatchSceneFixture {
 protected:
  void SetUp() override {
    MatchSceneFixture::SetUp();
    eng::SceneManager::Register("Game", [](eng::Scene&) {});
    eng::SceneManager::Register("MainMenu", [](eng::Scene&) {});
    Load([this](eng::Scene& s) { Build(s); });
    Step();
  }

  eng::SceneObject* Hidden(eng::Scene& s, const char* name) {
    eng::SceneObject* o = s.CreateObject(name);
    o->SetActive(false);
    return o;
  }
  eng::Text* TextOn(eng::Scene& s, const char* name) {
    return s.CreateObject(name)->AddComponent<eng::Text>();
  }
  eng::SceneObject* Button(eng::Scene& s, const char* name, glm::vec2 anchor, glm::vec2 at) {
    eng::SceneObject* o = s.CreateObject(name);
    auto* rect = o->AddComponent<eng::RectTransform>();
    // Equal anchors pin the button to one point of its parent, so anchor and anchoredPosition
    // together fix its place.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = at;
    rect->sizeDelta = {240.0f, 110.0f};
    return o;
  }

  void Build(eng::Scene& s) {
    eng::SceneObject* sounds = s.CreateObject("Sound Manger");
    sounds->AddComponent<eng::AudioSource>();
    auto* manager = sounds->AddComponent<game::SoundManagerScript>();
    manager->buttonClick_Clip = MakeClip("click", 0.05f);
    over = s.CreateObject("GameOverScript")->AddComponent<Gameoverscript>();
    over->soundManager_Script = manager;
    over->loading_Image = Hidden(s, "Loading");
    over->gameOver_Dialog = Hidden(s, "LevelFailed");
    over->gameOver_Dialog1 = Hidden(s, "LevelComplete");
    over->rateUs_Dialog = Hidden(s, "RateUs");
    over->revive_Dialog = Hidden(s, "Revive");
    // NEXT and RESTART differ in both anchor and position, so the win test can tell whether one
    // has taken the other's place.
    over->next_Button1 = Button(s, "NextButton", {0.7f, 0.2f}, {10.0f, 20.0f});
    over->restart_Button1 = Button(s, "RestartButton", {0.3f, 0.2f}, {-10.0f, 20.0f});
    over->missionReward_Text = TextOn(s, "FailReward");
    over->TotalMissionReward_Text = TextOn(s, "FailTotal");
    over->missionReward_Text1 = TextOn(s, "WinReward");
    over->TotalMissionReward_Text1 = TextOn(s, "WinTotal");
    for (int i = 0; i < 10; ++i) {
      eng::Sprite rank;
      rank.texture = std::make_shared<eng::Texture>();
      // The name tells a test which picture was chosen: index 0 is "rank1", the one for level 1.
      rank.name = "rank" + std::to_string(i + 1);
      over->rankimages.push_back(rank);
    }
    over->GameCompleteRank = s.CreateObject("RankPicture")->AddComponent<eng::Image>();
    over->Rank = TextOn(s, "RankTitle");
    over->helpbtn = s.CreateObject("HelpButton");
  }

  bool shown(const eng::Ref<eng::SceneObject>& o) { return o->activeSelf(); }
  // Counts every sound of the manager. The click is the only clip SetUp gives it, so the number
  // equals the clicks.
  int clicks() { return static_cast<int>(traceOf("Sound Manger").size()); }

  Gameoverscript* over = nullptr;
};

struct WinCase {
  const char* label;
  int mode, levelNo, cash, unlock;
  // The state expected after the win. The line above holds what is set before it.
  int reward, total, levelAfter, unlockAfter;
  const char* rank;
  const char* picture;
  bool nextShown;
};

class GameoverscriptWinTest : public GameoverscriptTest,
                              public testing::WithParamInterface<WinCase> {};

TEST_P(GameoverscriptWinTest, PaysTheRewardShowsTheRankAndUnlocks) {
  const WinCase& c = GetParam();
  GameConstants::mode = c.mode;
  GameConstants::levelNo = c.levelNo;
  GameConstants::isGameStarted = true;
  Prefs::SetInt(PrefKeys::cash, c.cash);
  // Stored before the call, because a win raises the unlocked level only when the next level lies
  // beyond it.
  Prefs::SetInt(PrefKeys::unlocklevel, c.unlock);
  over->LevelComplete();
  EXPECT_TRUE(shown(over->gameOver_Dialog1));
  EXPECT_FALSE(shown(over->helpbtn));
  EXPECT_TRUE(GameConstants::isGameOver);
  EXPECT_FALSE(GameConstants::isGameStarted);
  // currentCash is the reward of this match, not the balance. The balance is in Prefs.
  EXPECT_EQ(over->currentCash, c.reward);
  EXPECT_EQ(over->missionReward_Text1->text, std::to_string(c.reward));
  EXPECT_EQ(over->TotalMissionReward_Text1->text, std::to_string(c.total));
  EXPECT_EQ(Prefs::GetInt(PrefKeys::cash), c.total);
  EXPECT_EQ(GameConstants::levelNo, c.levelAfter);
  EXPECT_EQ(Prefs::GetInt(PrefKeys::unlocklevel), c.unlockAfter);
  EXPECT_EQ(over->Rank->text, c.rank);
  EXPECT_EQ(over->GameCompleteRank->sprite.name, c.picture);
  EXPECT_EQ(shown(over->next_Button1), c.nextShown);
  auto* restart = over->restart_Button1->GetComponent<eng::RectTransform>();
  auto* next = over->next_Button1->GetComponent<eng::RectTransform>();
  // Both anchors and the offset must match, since RESTART would stand elsewhere if just one of
  // them were copied.
  bool moved = restart->anchorMin == next->anchorMin && restart->anchorMax == next->anchorMax &&
               restart->anchoredPosition == next->anchoredPosition;
  EXPECT_EQ(moved, !c.nextShown) << "restart takes the place of a hidden next button";
}

// Level 3 pays 1500, so 1000 becomes 2500, and levels 4 and up to 4 are next and unlocked. A
// replay of level 2 moves on to level 3 but leaves the unlocked level at 7. Winning level 10 leads
// to 11, which has no level to offer, so NEXT is hidden. One-versus-one pays 500 with the first
// picture and leaves both level numbers alone. In the last case 1500 more would pass INT_MAX, so
// the cash stops there.
INSTANTIATE_TEST_SUITE_P(
    Wins, GameoverscriptWinTest,
    testing::Values(
        WinCase{"CareerLevel3", 0, 3, 1000, 3, 1500, 2500, 4, 4, "Sergeant First", "rank3", true},
        WinCase{"ReplayLevel2", 0, 2, 1000, 7, 1000, 2000, 3, 7, "Staff Sergant", "rank2", true},
        WinCase{"LastLevel", 0, 10, 0, 10, 5000, 5000, 11, 11, "Command Sergeant Major I", "rank10",
                false},
        WinCase{"OneVersusOne", 1, 4, 1000, 3, 500, 1500, 4, 3, "SpecialistII", "rank1", false},
        WinCase{"CashAtTheTopStaysThere", 0, 3, INT_MAX - 100, 3, 1500, INT_MAX, 4, 4,
                "Sergeant First", "rank3", true}),
    [](const auto& info) { return info.param.label; });

TEST_F(GameoverscriptTest, LossShowsNothingEarnedAndChangesOnlyCash) {
  GameConstants::levelNo = 5;
  Prefs::SetInt(PrefKeys::cash, 1200);
  Prefs::SetInt(PrefKeys::unlocklevel, 5);
  over->LevelFailed();
  EXPECT_TRUE(shown(over->gameOver_Dialog));
  EXPECT_FALSE(shown(over->gameOver_Dialog1));
  EXPECT_FALSE(shown(over->helpbtn));
  EXPECT_TRUE(GameConstants::isGameOver);
  EXPECT_EQ(over->missionReward_Text->text, "0");
  EXPECT_EQ(over->TotalMissionReward_Text->text, "1200");
  EXPECT_EQ(GameConstants::levelNo, 5);
  // Compares the whole store, so a loss that wrote any further key, such as the rate-us state,
  // would fail here.
  EXPECT_EQ(Prefs::ToJson(), (nlohmann::json{{"cash", 1200}, {"unlocklevel", 5}}));
}

// A fail after a win in the same load (a fall into a kill box during the
// result delay): the win's reward is not paid a second time.
TEST_F(GameoverscriptTest, AFailAfterAWinPaysNothingMore) {
  GameConstants::levelNo = 3;
  Prefs::SetInt(PrefKeys::cash, 1000);
  over->LevelComplete();
  // Level 3 pays 1500 on top of 1000. Without this check the test could pass on a win that paid
  // nothing.
  ASSERT_EQ(Prefs::GetInt(PrefKeys::cash), 2500);
  over->LevelFailed();
  // The loss has to reset the reward left by the win. A leftover 1500 would show up on the fail
  // screen or be added to the cash.
  EXPECT_EQ(over->currentCash, 0);
  EXPECT_EQ(over->missionReward_Text->text, "0");
  EXPECT_EQ(over->TotalMissionReward_Text->text, "2500");
  EXPECT_EQ(Prefs::GetInt(PrefKeys::cash), 2500);
}

TEST_F(GameoverscriptTest, LevelOutsideTheTablePaysNothing) {
  // 11 is also the number that a win on level 10 leaves behind.
  for (int level : {11, INT_MIN}) {  // INT_MIN: from --set, the row before it does not wrap
    GameConstants::levelNo = level;
    // Stored again for each level, so each round is judged by itself.
    Prefs::SetInt(PrefKeys::cash, 700);
    over->LevelComplete();
    EXPECT_EQ(over->currentCash, 0) << level;
    EXPECT_EQ(Prefs::GetInt(PrefKeys::cash), 700) << level;
    EXPECT_TRUE(log.Contains(fmt::format("level {} has no reward or rank", level))) << level;
  }
}

// A level number preset from the command line at the top of the range: the
// next level does not wrap round to the most negative one.
TEST_F(GameoverscriptTest, TheLevelNumberStopsAtTheTopOfItsRange) {
  GameConstants::levelNo = INT_MAX;
  Prefs::SetInt(PrefKeys::unlocklevel, 3);
  over->LevelComplete();
  EXPECT_EQ(GameConstants::levelNo, INT_MAX);
  // The unlocked level follows the level number to the top of the range and does not wrap either.
  EXPECT_EQ(Prefs::GetInt(PrefKeys::unlocklevel), INT_MAX);
}

struct ReplayCase {
  const char* label;
  int mode;
  bool won;
  int levelNo;
};

class GameoverscriptRestartTest : public GameoverscriptTest,
                                  public testing::WithParamInterface<ReplayCase> {};

// A career win has already moved levelNo on, so restart must take it back: 4 became 5 and has to
// be 4 again. A loss or a one-versus-one win did not move it, and taking one off there would
// replay the wrong level.
TEST_P(GameoverscriptRestartTest, RestartReplaysTheSameLevel) {
  const ReplayCase& c = GetParam();
  GameConstants::mode = c.mode;
  GameConstants::levelNo = c.levelNo;
  GameConstants::carNo = 3;
  if (c.won) {
    over->LevelComplete();
    // LevelComplete does not set this flag for the test, so it is set by hand before restart reads
    // it.
    GameConstants::levelComplete = true;  // as the match controller marks a win
  } else {
    over->LevelFailed();
    GameConstants::levelFailed = true;
  }
  over->RestartButton_OnClick();
  EXPECT_TRUE(shown(over->loading_Image));
  EXPECT_EQ(GameConstants::levelNo, c.levelNo);
  // The marks of the finished match are cleared by the press itself, not by the scene load two
  // seconds later.
  EXPECT_FALSE(GameConstants::levelComplete || GameConstants::levelFailed ||
               GameConstants::isGameOver);
  // 1.9 seconds in, the old scene is still there. After 2.2 seconds the new one has been loaded.
  StepSeconds(1.9);
  EXPECT_EQ(scene().name(), kSceneName);
  StepSeconds(0.3);
  EXPECT_EQ(scene().name(), "Game");
  EXPECT_EQ(GameConstants::levelNo, c.levelNo);
  EXPECT_EQ(GameConstants::carNo, 3);
}

INSTANTIATE_TEST_SUITE_P(Replays, GameoverscriptRestartTest,
                         testing::Values(ReplayCase{"AfterCareerWin", 0, true, 4},
                                         ReplayCase{"AfterLastLevelWin", 0, true, 10},
                                         ReplayCase{"AfterLoss", 0, false, 4},
                                         ReplayCase{"AfterOneVersusOneWin", 1, true, 4}),
                         [](const auto& info) { return info.param.label; });

TEST_F(GameoverscriptTest, RestartDuringSlowMotionLoadsAtFullSpeed) {
  eng::Time::timeScale = 0.5f;
  over->RestartButton_OnClick();
  // The press leaves slow motion as it is. Full speed returns by the time the new scene is up.
  EXPECT_EQ(eng::Time::timeScale, 0.5f);
  StepSeconds(4.2);  // two game seconds at half speed
  EXPECT_EQ(scene().name(), "Game");
  EXPECT_EQ(eng::Time::timeScale, 1.0f);
}

TEST_F(GameoverscriptTest, NextStartsTheFollowingLevelWithTheSameFighter) {
  GameConstants::levelNo = 3;
  GameConstants::carNo = 2;
  over->LevelComplete();
  // With time stopped, a delay in game time would never end, so NEXT has to start time again
  // before it waits for the load.
  eng::Time::timeScale = 0.0f;
  over->NextButton_OnClick();
  EXPECT_EQ(eng::Time::timeScale, 1.0f);
  EXPECT_TRUE(GameConstants::goingToLevelSelection);
  // Only the press of NEXT makes a click. The win before it makes no sound through the manager.
  EXPECT_EQ(clicks(), 1);
  StepSeconds(2.1);
  EXPECT_EQ(scene().name(), "Game");
  // LevelComplete already moved the level from 3 to 4. NEXT must not add another one.
  EXPECT_EQ(GameConstants::levelNo, 4);
  EXPECT_EQ(GameConstants::carNo, 2);
}

TEST_F(GameoverscriptTest, MainMenuResetsTheChoices) {
  GameConstants::levelNo = 6;
  GameConstants::carNo = 4;
  over->MainMenuButton_OnClick();
  // The choices go back at the press, before the menu scene loads.
  EXPECT_EQ(GameConstants::levelNo, 0);
  EXPECT_EQ(GameConstants::carNo, 1);
  EXPECT_FALSE(GameConstants::goingToLevelSelection);
  StepSeconds(2.1);
  EXPECT_EQ(scene().name(), "MainMenu");
}

// Each step: 'c' completes a level (the prompt hidden again first), 'y' and
// 'n' press its buttons. `shown` lists, per completion, whether it showed.
struct RateUsCase {
  const char* label;
  int start;  // 0: never stored
  const char* steps;
  std::vector<bool> shown;
  int end;
};

class GameoverscriptRateUsTest : public GameoverscriptTest,
                                 public testing::WithParamInterface<RateUsCase> {};

TEST_P(GameoverscriptRateUsTest, PromptFollowsItsCycle) {
  const RateUsCase& c = GetParam();
  // A start of 0 leaves the key out of the store, so those rows also cover a first run.
  if (c.start) Prefs::SetInt(PrefKeys::rateus, c.start);
  std::vector<bool> seen;
  int stores = 0;
  eng::Application::ClearOpenedUrls();
  // Replaces the opening of the store page with a counter, so no page is opened.
  Gameoverscript::openStorePage = [&] { ++stores; };
  for (const char* s = c.steps; *s; ++s) {
    if (*s == 'c') {
      // Hidden by hand, because an unanswered prompt would stay up from the step before and count
      // as shown again.
      over->rateUs_Dialog->SetActive(false);
      // Each win raises the level number, so it is set back to 1 to keep every completion inside
      // the table.
      GameConstants::levelNo = 1;
      over->LevelComplete();
      seen.push_back(shown(over->rateUs_Dialog));
    } else if (*s == 'y') {
      over->RateUs_Yes();
      EXPECT_FALSE(shown(over->rateUs_Dialog));
    } else if (*s == 'n') {
      over->RateUs_No();
      EXPECT_FALSE(shown(over->rateUs_Dialog));
    }
  }
  // The hook is static and refers to the local counter, so it must be cleared before this function
  // ends.
  Gameoverscript::openStorePage = nullptr;
  EXPECT_EQ(seen, c.shown);
  EXPECT_EQ(Prefs::GetInt(PrefKeys::rateus), c.end);
  // Expects one visit if the steps contain a 'y' and none otherwise. A row with two of them would
  // need a different check.
  EXPECT_EQ(stores, static_cast<int>(std::string(c.steps).find('y') != std::string::npos));
}

// In "cnccc" the prompt shows and is declined, is left out at the next win, then shows at both
// wins after that because nobody answers it. The stored number rests at 2, where the StoredTwo row
// also sees it shown. In "cyccc" three wins after the rating show nothing and leave 6. The last
// row shows that the number does not wrap to a negative one, which could bring the prompt back.
INSTANTIATE_TEST_SUITE_P(
    Cycles, GameoverscriptRateUsTest,
    testing::Values(RateUsCase{"NeverStored", 0, "c", {true}, 0},
                    RateUsCase{"StoredTwo", 2, "c", {true}, 2},
                    RateUsCase{
                        "DeclinedComesBackEveryOther", 0, "cnccc", {true, false, true, true}, 2},
                    RateUsCase{"RatedNeverAgain", 0, "cyccc", {true, false, false, false}, 6},
                    RateUsCase{"UnansweredShowsAgain", 0, "ccc", {true, true, true}, 0},
                    RateUsCase{"AtTheTopStaysThere", INT_MAX, "cc", {false, false}, INT_MAX}),
    [](const auto& info) { return info.param.label; });

TEST_F(GameoverscriptTest, WithoutAVideoFailCheckerFailsAtOnce) {
  // IsLoaded stands for a video being ready. Without one there is nothing to offer, so the fail
  // screen comes up directly.
  over->IsLoaded = false;
  over->FailChecker();
  EXPECT_TRUE(shown(over->gameOver_Dialog));
  EXPECT_FALSE(shown(over->revive_Dialog));
}

TEST_F(GameoverscriptTest, ReviveOfferFreezesTheGameTwoSecondsIn) {
  over->IsLoaded = true;
  GameConstants::isGameStarted = true;
  over->FailChecker();
  EXPECT_TRUE(shown(over->revive_Dialog));
  // The match stops counting as started at once, although time itself runs on for two more
  // seconds.
  EXPECT_FALSE(GameConstants::isGameStarted);
  StepSeconds(1.9);
  EXPECT_EQ(eng::Time::timeScale, 1.0f);
  StepSeconds(0.2);
  EXPECT_EQ(eng::Time::timeScale, 0.0f);
  // Declining has to start time again as well as show the fail screen, or the delayed loads behind
  // its buttons would never come.
  over->Revive_No();
  EXPECT_EQ(eng::Time::timeScale, 1.0f);
  EXPECT_FALSE(shown(over->revive_Dialog));
  EXPECT_TRUE(shown(over->gameOver_Dialog));
}

// With the count-up on the win's screen: the cash is saved in full at once,
// while the texts count from the old figures to the new ones; the rate-us
// prompt its cycle offers comes only when the count has landed, and a prompt
// the cycle does not offer never comes.
struct CountUpCase {
  const char* label;
  // The stored rate-us state before the win, which decides whether the prompt is due.
  int rateus;
  bool prompted;
};

class GameoverscriptCountUpTest : public GameoverscriptTest,
                                  public testing::WithParamInterface<CountUpCase> {};

TEST_P(GameoverscriptCountUpTest, TheRewardCountsUpBeforeThePrompt) {
  const CountUpCase& c = GetParam();
  auto* counter = over->gameOver_Dialog1->AddComponent<game::RewardCountUp>();
  counter->delaySeconds = 0.3f;
  counter->countSeconds = 1.0f;
  // Attaching the counter is what makes the texts start from the old figures. Without it the win
  // screen shows the final ones at once.
  over->rewardCountUp = counter;
  Prefs::SetInt(PrefKeys::cash, 1000);
  Prefs::SetInt(PrefKeys::rateus, c.rateus);
  GameConstants::mode = 0;
  GameConstants::levelNo = 1;
  over->LevelComplete();
  EXPECT_EQ(Prefs::GetInt(PrefKeys::cash), 1500) << "saved in full before the count";
  EXPECT_EQ(over->missionReward_Text1->text, "0");
  EXPECT_EQ(over->TotalMissionReward_Text1->text, "1000");
  EXPECT_FALSE(shown(over->rateUs_Dialog));
  // 0.3 seconds of delay and half of the one-second count.
  StepSeconds(0.8);  // halfway through the count
  const int reward = std::stoi(over->missionReward_Text1->text);
  const int total = std::stoi(over->TotalMissionReward_Text1->text);
  // Only the bounds are checked, not 250, so the count need not run at an even speed.
  EXPECT_GT(reward, 0);
  EXPECT_LT(reward, 500);
  EXPECT_EQ(total, 1000 + reward) << "the reward counts into the total";
  EXPECT_FALSE(shown(over->rateUs_Dialog)) << "the prompt waits for the reward";
  // 1.4 seconds in all, just past the 0.3 + 1.0 at which the count lands.
  StepSeconds(0.6);
  EXPECT_EQ(over->missionReward_Text1->text, "500");
  EXPECT_EQ(over->TotalMissionReward_Text1->text, "1500");
  EXPECT_EQ(shown(over->rateUs_Dialog), c.prompted);
  // The landing changes the texts but must not pay the reward again.
  EXPECT_EQ(Prefs::GetInt(PrefKeys::cash), 1500);
}

// NEXT tapped while the prompt waits for the count: the count lands and the
// prompt comes up; NEXT leaves only once it is answered.
TEST_F(GameoverscriptTest, NextDuringTheCountBringsThePromptFirst) {
  auto* counter = over->gameOver_Dialog1->AddComponent<game::RewardCountUp>();
  counter->blocker = Hidden(eng::SceneManager::GetActiveScene(), "Blocker");
  over->rewardCountUp = counter;
  // A state in which the prompt is due. Otherwise nothing would be waiting and NEXT would have no
  // prompt to bring up.
  Prefs::SetInt(PrefKeys::rateus, Gameoverscript::kRateUsShown);
  GameConstants::mode = 0;
  GameConstants::levelNo = 1;
  over->LevelComplete();
  StepSeconds(0.2);
  EXPECT_TRUE(shown(counter->blocker)) << "the buttons are covered while the prompt waits";
  // This first press ends the count, uncovers the buttons and shows the prompt, and does not start
  // a load.
  over->NextButton_OnClick();
  EXPECT_FALSE(shown(counter->blocker));
  EXPECT_TRUE(shown(over->rateUs_Dialog));
  EXPECT_FALSE(shown(over->loading_Image)) << "not left yet";
  EXPECT_EQ(over->missionReward_Text1->text, "500");
  over->RateUs_No();
  // With the prompt answered, the same button now leaves the screen.
  over->NextButton_OnClick();
  EXPECT_TRUE(shown(over->loading_Image));
  EXPECT_EQ(Prefs::GetInt(PrefKeys::rateus), Gameoverscript::kRateUsDeclined);
}

INSTANTIATE_TEST_SUITE_P(Prompts, GameoverscriptCountUpTest,
                         testing::Values(CountUpCase{"Offered", Gameoverscript::kRateUsShown, true},
                                         CountUpCase{"PutOff", Gameoverscript::kRateUsDeclined,
                                                     false},
                                         CountUpCase{"Rated", Gameoverscript::kRateUsRated, false}),
                         [](const testing::TestParamInfo<CountUpCase>& info) {
                           return std::string(info.param.label);
                         });

// The screen comes up behind the screens' fade: the count starts only once
// the fade has cleared, so the player sees it from 0.
TEST_F(GameoverscriptTest, TheCountWaitsForTheFadeToClear) {
  auto* counter = over->gameOver_Dialog1->AddComponent<game::RewardCountUp>();
  // No delay of its own, so the cover is the only thing that can hold the count back.
  counter->delaySeconds = 0.0f;
  counter->countSeconds = 1.0f;
  auto* cover = eng::SceneManager::GetActiveScene().CreateObject("Fader")->AddComponent<eng::Image>();
  cover->color = {0, 0, 0, 1};
  counter->cover = cover;
  over->rewardCountUp = counter;
  Prefs::SetInt(PrefKeys::rateus, Gameoverscript::kRateUsShown);
  GameConstants::mode = 0;
  GameConstants::levelNo = 1;
  over->LevelComplete();
  // Three times the length of the count, so a count running under the cover would have finished by
  // now.
  StepSeconds(3.0);
  EXPECT_EQ(over->missionReward_Text1->text, "0") << "nothing counted under the fade";
  EXPECT_FALSE(shown(over->rateUs_Dialog));
  // Clears the cover in one go. The one-second count runs from here.
  cover->color.a = 0.0f;
  StepSeconds(0.5);
  // Half a second into the count the text must lie between its two ends, so the reward has neither
  // stayed at 0 nor jumped to 500.
  EXPECT_NE(over->missionReward_Text1->text, "0");
  EXPECT_NE(over->missionReward_Text1->text, "500");
  // 1.2 seconds since the cover cleared, so the count has landed and the prompt may follow.
  StepSeconds(0.7);
  EXPECT_EQ(over->missionReward_Text1->text, "500");
  EXPECT_TRUE(shown(over->rateUs_Dialog));
}

struct AnswerCase {
  const char* label;
  bool yes;
};

class GameoverscriptReviveTest : public GameoverscriptTest,
                                 public testing::WithParamInterface<AnswerCase> {};

TEST_P(GameoverscriptReviveTest, AnsweringBeforeTheFreezeLeavesTimeRunning) {
  over->IsLoaded = true;
  over->FailChecker();
  // Well before the freeze, which comes two seconds after the offer.
  StepSeconds(0.5);
  if (GetParam().yes) {
    over->Revive_Yes();
  } else {
    over->Revive_No();
  }
  // Passes the moment at which the freeze was due. An answer that left it pending would stop time
  // here, with no dialog left to start it again.
  StepSeconds(3.0);
  EXPECT_EQ(eng::Time::timeScale, 1.0f);
  EXPECT_FALSE(shown(over->revive_Dialog));
  // Accepting must not bring up the fail screen. Only declining does.
  EXPECT_EQ(shown(over->gameOver_Dialog), !GetParam().yes);
  if (!GetParam().yes) {
    // Calling off the freeze must not also block later delayed calls, and the restart's load is
    // one of them.
    over->RestartButton_OnClick();
    StepSeconds(2.1);
    EXPECT_EQ(scene().name(), "Game") << "restart after a declined revive still loads";
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, GameoverscriptReviveTest,
                         testing::Values(AnswerCase{"Yes", true}, AnswerCase{"No", false}),
                         [](const auto& info) { return info.param.label; });

TEST_F(GameoverscriptTest, MoreTimeLetsTheMatchRunAgain) {
  over->IsLoaded = true;
  over->FailChecker();
  over->GetMoreTime();
  // The revive offer cleared this flag. The match clock counts only while it is set, so extra time
  // would be of no use without it.
  EXPECT_TRUE(GameConstants::isGameStarted);
}

}  // namespace
