/*
 * Pins the level tables and the fighter preference keys to literal values, so that a changed text,
 * number or table length shows up as a failed test or a failed build. The objective, rank and
 * reward columns are checked row by row against a local table and a formula, and the remaining
 * columns are compared as whole arrays.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/state/LevelConstants.h"
#include "game/state/PrefKeys.h"

namespace {

using game::LevelConstants;

// The expected texts of one level; the row's index is the level number less one.
struct Row {
  const char* objective;
  const char* rank;
};

// Verbatim, trailing spaces included.
const Row kRows[10] = {
    {"Beat all champion wrestlers in this ultimate wrestling battle ", "SpecialistII"},
    {"Show your pro wrestler skills & be the wrestling champion ", "Staff Sergant"},
    {"Defeat all your opponents and win the Championship ", "Sergeant First"},
    {"Fight in pro wrestling mode for the honor of tag battle ", "Sergeant I"},
    {"Beat down all the opponents using punches, kicks & boxing ", "Sergeant Major"},
    {"Crush your enemies in this ultimate wrestling fight ", "First Sergeant"},
    {"Knock out rivals using different fighting techniques ", "Master Sergeant"},
    {"Dodge your rivals & be super quick to leave no time for rival to attack ", "Corpoal"},
    {"Defeat all the players in ring and win wrestling fight championship ",
     "Command Sergeant Major"},
    {"Hit rivals with different wrestling & boxing fighting techniques ",
     "Command Sergeant Major I"},
};

TEST(LevelConstantsTest, UsedColumnsAreVerbatim) {
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(LevelConstants::levelObjective[i], kRows[i].objective) << "level " << i + 1;
    // Catches the trailing space being trimmed from both tables at once, which the comparison
    // above would let through.
    EXPECT_EQ(LevelConstants::levelObjective[i].back(), ' ') << "level " << i + 1;
    EXPECT_EQ(LevelConstants::LevelRank[i], kRows[i].rank) << "level " << i + 1;
    // Rewards rise by 500 a level: index 0 gives 500 and index 9 gives 5000.
    EXPECT_EQ(LevelConstants::levelReward[i], 500 * (i + 1)) << "level " << i + 1;
  }
}

TEST(LevelConstantsTest, UnreadColumnsKeepTheirValues) {
  // The length is part of a std::array's type, so an entry added to or taken from the table stops
  // this comparison from compiling.
  EXPECT_EQ(LevelConstants::levelTime,
            (std::array<int, 10>{200, 300, 400, 400, 400, 400, 540, 540, 540, 580}));
  EXPECT_EQ(LevelConstants::levelTime_LS,
            (std::array<std::string, 10>{"02:00", "03:00", "03:00", "04:00", "04:00", "05:00",
                                         "05:00", "05:00", "05:00", "05:00"}));
  // Eleven entries where kRows has ten levels, as in Hits below; the extra one is part of what is
  // pinned.
  EXPECT_EQ(LevelConstants::levelMistakes,
            (std::array<int, 11>{6, 6, 5, 5, 4, 4, 4, 3, 3, 3, 100}));
  EXPECT_EQ(LevelConstants::totalCarsHit, (std::array<int, 10>{2, 3, 3, 4, 4, 5, 5, 6, 6, 7}));
  EXPECT_EQ(LevelConstants::bounsHint,
            (std::array<std::string, 3>{"Perfect Hit", "Awesome Hit", "Good Hit"}));
  EXPECT_EQ(LevelConstants::Hits, (std::array<int, 11>{3, 4, 5, 6, 7, 8, 9, 7, 8, 9, 4}));
}

TEST(PrefKeysTest, FighterKeysCountFromZero) {
  EXPECT_EQ(game::PrefKeys::car(0), "car0");
  EXPECT_EQ(game::PrefKeys::car(4), "car4");
}

}  // namespace
