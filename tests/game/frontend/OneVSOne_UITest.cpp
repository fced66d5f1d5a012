/*
 * Drives the one-against-one pick screen from the main menu into the fight and checks which models
 * are on show. OpenPick brings up the panel, then the tests tap buttons by name and compare the
 * visible models with the GameConstants statics carNo and onevsoneobject, which must reach the
 * game scene unchanged. The opponent is drawn, so the tests compare with the static's current
 * value or collect draws in a set instead of expecting one fixed number.
 */
#include <gtest/gtest.h>

#include <set>

#include "FrontendFixture.h"
#include "engine/core/Rotation.h"
#include "game/state/GameConstants.h"

namespace game_testing {
namespace {

using game::GameConstants;

class OneVSOne_UITest : public FrontendFixture {
 protected:
  // A failed ASSERT in here ends only this helper, not the test that called it.
  void OpenPick() {
    Preset({{"initialvalue", 1}});
    Open("MainMenu");
    Tap("OneVsOneButton");
    StepSeconds(2.1);
    ASSERT_TRUE(Shown("OneVsOnePanel"));
  }
  // The numbers of the models on show, from 1.
  std::vector<int> ShownModels(const char* prefix, int count) {
    // Names are probed in rising order, so a match with a one-element vector also proves that no
    // second model is visible.
    std::vector<int> shown;
    for (int n = 1; n <= count; ++n) {
      if (Shown(prefix + std::to_string(n))) shown.push_back(n);
    }
    return shown;
  }
};

TEST_F(OneVSOne_UITest, OpeningShowsFighterOneAndTheDrawnOpponent) {
  // Taken before the opening so that the difference at the end counts only the clicks this opening
  // caused.
  const int before = Clicks();
  OpenPick();
  EXPECT_EQ(GameConstants::mode, 1);
  EXPECT_FALSE(Shown("MenuFighter"));
  EXPECT_EQ(GameConstants::carNo, 1);
  EXPECT_EQ(ShownModels("OneVsOneFighter", 4), std::vector<int>{1});
  EXPECT_EQ(ShownModels("OneVsOneOpponent", 3), std::vector<int>{GameConstants::onevsoneobject});
  EXPECT_EQ(Find("OneVsOneFighter1")->transform().localRotation(), eng::Rotation::Euler(0, 180, 0));
  // The button's click, then the menu's pick and the panel's own first pick.
  EXPECT_EQ(Clicks() - before, 3);
}

TEST_F(OneVSOne_UITest, EveryPickDrawsAnOpponentFromOneToThree) {
  OpenPick();
  std::set<int> drawn;
  // Forty taps give each fighter ten turns (i = 6 taps fighter 3) and leave room for all three
  // opponents to turn up.
  for (int i = 0; i < 40; ++i) {
    const int fighter = 1 + i % 4;
    Tap("FighterButton" + std::to_string(fighter));
    EXPECT_EQ(GameConstants::carNo, fighter);
    EXPECT_EQ(ShownModels("OneVsOneFighter", 4), std::vector<int>{fighter});
    EXPECT_EQ(ShownModels("OneVsOneOpponent", 3), std::vector<int>{GameConstants::onevsoneobject});
    drawn.insert(GameConstants::onevsoneobject);
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

TEST_F(OneVSOne_UITest, AnUnboughtFighterCanBePlayed) {
  OpenPick();
  Tap("FighterButton4");
  // Read after the tap, because each pick draws a new opponent and an earlier value could be
  // stale.
  const int opponent = GameConstants::onevsoneobject;
  Tap("FightButton");
  EXPECT_TRUE(Shown("LoadingImage"));
  StepSeconds(2.1);
  Step(3);
  EXPECT_EQ(Scene(), "Game");
  EXPECT_EQ(GameConstants::carNo, 4);
  EXPECT_EQ(GameConstants::onevsoneobject, opponent);
  EXPECT_FALSE(SavedFile().contains("car3"));
}

TEST_F(OneVSOne_UITest, FightWithoutTouchingAnythingStartsFighterOneAgainstTheDrawnOpponent) {
  OpenPick();
  const int opponent = GameConstants::onevsoneobject;
  Tap("FightButton");
  StepSeconds(2.1);
  Step(3);
  EXPECT_EQ(Scene(), "Game");
  EXPECT_EQ(GameConstants::carNo, 1);
  EXPECT_EQ(GameConstants::onevsoneobject, opponent);
}

TEST_F(OneVSOne_UITest, AfterBackANewOpeningShowsFighterOneWithANewDraw) {
  OpenPick();
  Tap("FighterButton3");
  Tap("OneVsOneBackButton");
  EXPECT_TRUE(Shown("MenuFighter"));
  EXPECT_TRUE(ShownModels("OneVsOneFighter", 4).empty());
  EXPECT_TRUE(ShownModels("OneVsOneOpponent", 3).empty());
  StepSeconds(2.1);
  EXPECT_TRUE(Shown("MainMenuPanel"));
  EXPECT_FALSE(Shown("OneVsOnePanel"));
  EXPECT_FALSE(Shown("LoadingImage"));
  // Open again until the draw differs: each opening draws afresh.
  std::set<int> draws;
  // A draw may repeat the one before, so twelve openings only have to yield two different
  // opponents.
  for (int i = 0; i < 12; ++i) {
    Tap("OneVsOneButton");
    StepSeconds(2.1);
    EXPECT_EQ(GameConstants::carNo, 1);
    EXPECT_EQ(ShownModels("OneVsOneFighter", 4), std::vector<int>{1});
    draws.insert(GameConstants::onevsoneobject);
    Tap("OneVsOneBackButton");
    StepSeconds(2.1);
  }
  EXPECT_GT(draws.size(), 1u);
}

}  // namespace
}  // namespace game_testing
