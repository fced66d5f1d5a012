/*
 * Pins the start values of the game's global state and exactly which fields each reset changes.
 * AllFields wraps every static in an int getter and setter, so that one loop can dirty, snapshot
 * and compare them whatever their type. A reset case lists just the fields it should change; the
 * others must keep their dirty value, so a reset that does too much fails as surely as one that
 * does too little.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/state/GameConstants.h"

namespace {

using game::GameConstants;
using game_testing::GameConstantsValues;

// Every field, read and written as an int (bools as 0/1).
struct Field {
  // Must match the member's spelling, as it is the key into the tables of expected values; FIELD
  // takes it from the member itself.
  std::string name;
  std::function<int()> get;
  std::function<void(int)> set;
};

// The lambdas capture nothing because the members are static, so get reads the current value at
// each call. The decltype cast turns the int back into the member's own type.
#define FIELD(f)                                               \
  Field {                                                      \
#f, [] { return static_cast<int>(GameConstants::f); },       \
        [](int v) { GameConstants::f = static_cast<decltype(GameConstants::f)>(v); } \
  }

std::vector<Field> AllFields() {
  return {FIELD(isGameOver),    FIELD(isGamePause),
          FIELD(isGameStarted), FIELD(isGameMusic),
          FIELD(isGameSound),   FIELD(levelNo),
          FIELD(carNo),         FIELD(hitCount),
          FIELD(mode),          FIELD(onevsoneobject),
          FIELD(levelComplete), FIELD(levelFailed),
          FIELD(timeup),        FIELD(crashed),
          FIELD(isvideoplayed), FIELD(goingToLevelSelection)};
}

#undef FIELD

class GameConstantsTest : public game_testing::GameFixture {};

TEST_F(GameConstantsTest, StartsFromTheInitialValues) {
  const GameConstantsValues& v = GameConstantsValues::AtStart();
  const std::map<std::string, int> expected = {{"isGameOver", 0},    {"isGamePause", 0},
                                               {"isGameStarted", 0}, {"isGameMusic", 1},
                                               {"isGameSound", 1},   {"levelNo", 4},
                                               {"carNo", 2},         {"hitCount", 0},
                                               {"mode", 0},          {"onevsoneobject", 1},
                                               {"levelComplete", 0}, {"levelFailed", 0},
                                               {"timeup", 0},        {"crashed", 0},
                                               {"isvideoplayed", 0}, {"goingToLevelSelection", 0}};
  v.Write();
  // at() throws for a name missing from the table, so a field added to AllFields needs a start
  // value here too.
  for (const Field& f : AllFields()) EXPECT_EQ(f.get(), expected.at(f.name)) << f.name;
}

struct ResetCase {
  const char* reset;
  std::function<void()> call;
  std::map<std::string, int> touched;  // field -> value after the reset
};

class ResetTest : public game_testing::GameFixture,
                  public testing::WithParamInterface<ResetCase> {};

TEST_P(ResetTest, TouchesExactlyItsFields) {
  // Dirty every field so that an untouched one shows.
  constexpr int kDirtyInt = 77;
  for (const Field& f : AllFields()) {
    // Bools are recognised by name alone: the prefix "is" or one of those listed. A new bool with
    // another kind of name has to be added, or it is set from 77, which is simply true and may be
    // the value it already had.
    bool isBool = f.name.rfind("is", 0) == 0 || f.name == "levelComplete" ||
                  f.name == "levelFailed" || f.name == "timeup" || f.name == "crashed" ||
                  f.name == "goingToLevelSelection";
    // A bool is flipped, since it has no third value to stand out with; 77 differs from the 0 and
    // 1 that the resets write to the ints.
    f.set(isBool ? !f.get() : kDirtyInt);
  }
  std::map<std::string, int> before;
  // Read back instead of assumed, because the cast in set may have changed what was written.
  for (const Field& f : AllFields()) before[f.name] = f.get();

  GetParam().call();

  for (const Field& f : AllFields()) {
    auto it = GetParam().touched.find(f.name);
    // levelNo, for example, is 77 by now: ResetAllStatic lists it and must leave 0, while
    // ResetAllStatic2 does not list it and must leave 77.
    int expected = it != GetParam().touched.end() ? it->second : before[f.name];
    EXPECT_EQ(f.get(), expected) << GetParam().reset << " " << f.name;
  }
}

// The two differ in three fields: the first also resets levelNo and carNo, the second
// isGameStarted. carNo goes to 1, not to its start value of 2.
INSTANTIATE_TEST_SUITE_P(Resets, ResetTest,
                         testing::Values(ResetCase{"ResetAllStatic",
                                                   [] { GameConstants::ResetAllStatic(); },
                                                   {{"levelComplete", 0},
                                                    {"levelFailed", 0},
                                                    {"timeup", 0},
                                                    {"crashed", 0},
                                                    {"isGameOver", 0},
                                                    {"isGamePause", 0},
                                                    {"levelNo", 0},
                                                    {"carNo", 1},
                                                    {"hitCount", 0}}},
                                         ResetCase{"ResetAllStatic2",
                                                   [] { GameConstants::ResetAllStatic2(); },
                                                   {{"levelComplete", 0},
                                                    {"levelFailed", 0},
                                                    {"timeup", 0},
                                                    {"crashed", 0},
                                                    {"isGameOver", 0},
                                                    {"isGamePause", 0},
                                                    {"isGameStarted", 0},
                                                    {"hitCount", 0}}}),
                         [](const testing::TestParamInfo<ResetCase>& info) {
                           // This becomes part of the test's name, so it has to be unique and hold
                           // only letters, digits and underscores.
                           return std::string(info.param.reset);
                         });

}  // namespace
