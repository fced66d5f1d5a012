/*
 * Puts script lines using the autoplay word through the script parser and checks the error text
 * that comes back; no scene or game runs. The fixture registers the word before each test and
 * takes it away afterwards, and the parser is built in between. A faulty line must be refused at
 * reading time, with the line number given to the parser, and a sound line must give an empty
 * error.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/ScriptParser.h"
#include "game/bot/Autoplay.h"

namespace {

class AutoplayWords : public ::testing::Test {
 protected:
  void SetUp() override { game::Autoplay::Register(); }
  void TearDown() override { game::Autoplay::Unregister(); }
};

TEST_F(AutoplayWords, BadWordsAreReportedWithTheLineWhenTheScriptIsRead) {
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"at 1 autoplay", "script line 3: autoplay needs a word"},
      {"at 1 autoplay maybe", "script line 3: autoplay: expected autoplay on [SEED]"},
      {"at 1 autoplay on -1", "script line 3: autoplay on: bad seed '-1'"},
      {"at 1 autoplay on 2.5", "script line 3: autoplay on: bad seed '2.5'"},
      // Beyond what a seed holds: refused, not cast into one.
      {"at 1 autoplay on 1e30", "script line 3: autoplay on: bad seed '1e30'"},
      {"at 1 autoplay on 18446744073709551616", "script line 3: autoplay on: bad seed"},
      {"at 1 autoplay on 1 2", "script line 3: autoplay: expected"},
      {"at 1 autoplay off now", "script line 3: autoplay: expected"},
      {"at 1 autoplay route", "script line 3: autoplay: expected"},
      {"at 1 autoplay route until X", "script line 3: autoplay route: 'until' goes between"},
      {"at 1 autoplay route A until", "script line 3: autoplay route: 'until' goes between"},
      {"at 1 autoplay route A until until B", "script line 3: autoplay route: 'until'"},
      {"at 1 autoplay roam yes", "script line 3: autoplay: expected"},
      {"at 1 autoplay fight", "script line 3: autoplay: expected"},
  };
  const eng::ScriptParser parser;
  for (const Case& c : cases) {
    const std::string error = parser.ParseLine(c.line, 3).error;
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.line;
  }
  for (const char* good :
       {"at 1 autoplay on", "at 1 autoplay on 0", "at 1 autoplay on 42", "at 1 autoplay off",
        "at 1 autoplay route PlayButton StartButton",
        "at 1 autoplay route OneVsOneButton FighterButton1 until OneVsOneOpponent2 FightButton",
        "at 1 autoplay standing RetryButton", "at 1 autoplay roam on", "at 1 autoplay fight off"}) {
    EXPECT_EQ(parser.ParseLine(good, 1).error, "") << good;
  }
}

}  // namespace
