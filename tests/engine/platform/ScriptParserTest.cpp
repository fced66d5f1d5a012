/*
 * Checks how script text becomes commands, or error lines that name the line and the fault.
 * ParseLine() handles one line by itself and leaves a "+" time marked as relative; Parse() handles
 * a whole script, turns relative times into absolute ones and checks their order. Both take the
 * table of game verbs from the parser's constructor, and an empty table leaves just the engine's
 * own commands. Good and bad single lines are tables of cases, so a new command or fault needs a
 * new row there.
 */
#include "engine/platform/ScriptParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {
namespace {

using Words = std::vector<std::string>;

// One line that must parse, with the command expected from it. The time is the number as written,
// without its "+".
struct GoodLine {
  const char* text;
  double time;
  bool relative;
  const char* verb;
  Words args;
};

class ScriptParserGoodLine : public testing::TestWithParam<GoodLine> {};

TEST_P(ScriptParserGoodLine, ReadsTimeVerbAndWords) {
  const GoodLine& c = GetParam();
  ScriptCommandTable none;
  // The caller supplies the line number; 7 is used to show that it is carried into the command
  // unchanged.
  ScriptParser::LineResult r = ScriptParser(none).ParseLine(c.text, 7);
  // These two stop the test, as reading the command below is undefined when there is none.
  ASSERT_TRUE(r.error.empty()) << r.error;
  ASSERT_TRUE(r.command.has_value());
  EXPECT_EQ(r.command->line, 7);
  EXPECT_DOUBLE_EQ(r.command->time, c.time);
  EXPECT_EQ(r.command->relative, c.relative);
  EXPECT_EQ(r.command->verb, c.verb);
  EXPECT_EQ(r.command->args, c.args);
}

// Arguments stay words even when they were checked as numbers: "10.5" comes back as text. The last
// row shows that extra spaces and a trailing comment leave no trace in them.
INSTANTIATE_TEST_SUITE_P(
    EveryEngineCommand, ScriptParserGoodLine,
    testing::Values(
        GoodLine{"at 2.6 tap PlayButton", 2.6, false, "tap", {"PlayButton"}},
        GoodLine{"at 7 key Escape", 7.0, false, "key", {"Escape"}},
        GoodLine{"at 1 pointer down 640 360", 1.0, false, "pointer", {"down", "640", "360"}},
        GoodLine{
            "at 1.5 pointer drag 10.5 20 3", 1.5, false, "pointer", {"drag", "10.5", "20", "3"}},
        GoodLine{"at 2 pointer up 0 0", 2.0, false, "pointer", {"up", "0", "0"}},
        GoodLine{"at 60 dump-state", 60.0, false, "dump-state", {}},
        GoodLine{"at 3 screenshot out/shot.png", 3.0, false, "screenshot", {"out/shot.png"}},
        GoodLine{"at 61 quit", 61.0, false, "quit", {}},
        GoodLine{"at 4 pref cash 1500", 4.0, false, "pref", {"cash", "1500"}},
        GoodLine{"at +0.5 key J", 0.5, true, "key", {"J"}},
        GoodLine{"  at 0   tap  Play   # press and release", 0.0, false, "tap", {"Play"}}));

// Such a line yields neither a command nor an error, so a caller must not take a missing command
// for a fault.
TEST(ScriptParser, BlankAndCommentLinesGiveNothing) {
  ScriptCommandTable none;
  ScriptParser parser(none);
  for (const char* text : {"", "   ", "# a comment", "   # indented comment"}) {
    ScriptParser::LineResult r = parser.ParseLine(text, 1);
    EXPECT_FALSE(r.command.has_value()) << text;
    EXPECT_TRUE(r.error.empty()) << text;
  }
}

struct BadLine {
  const char* text;
  const char* error;
};

class ScriptParserBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptParserBadLine, NamesTheLineAndTheFault) {
  ScriptCommandTable none;
  ScriptParser::LineResult r = ScriptParser(none).ParseLine(GetParam().text, 3);
  EXPECT_FALSE(r.command.has_value());
  EXPECT_EQ(r.error, GetParam().error);
}

// The rows show the order of the checks: the "at" form, the time, the verb, then the verb's own
// arguments. The message quotes the word as written, so "+-1" keeps its plus sign. A pointer id
// that is no number and one below 0 get different messages, since -1 is taken by the mouse.
INSTANTIATE_TEST_SUITE_P(
    Faults, ScriptParserBadLine,
    testing::Values(
        BadLine{"tap PlayButton", "script line 3: expected 'at TIME COMMAND ...'"},
        BadLine{"at", "script line 3: expected 'at TIME COMMAND ...'"},
        BadLine{"at soon tap X", "script line 3: bad time 'soon'"},
        BadLine{"at -1 tap X", "script line 3: bad time '-1'"},
        BadLine{"at +-1 tap X", "script line 3: bad time '+-1'"},
        BadLine{"at nan tap X", "script line 3: bad time 'nan'"},
        BadLine{"at 2", "script line 3: no command after the time"},
        BadLine{"at 2 jump", "script line 3: unknown command 'jump'"},
        BadLine{"at 2 tap", "script line 3: tap needs one object name"},
        BadLine{"at 2 tap A B", "script line 3: tap needs one object name"},
        BadLine{"at 2 key", "script line 3: key needs one key name"},
        BadLine{"at 2 key Hyper", "script line 3: no key named 'Hyper'"},
        BadLine{"at 2 pointer down 1", "script line 3: pointer expects down|drag|up X Y [ID]"},
        BadLine{"at 2 pointer press 1 2",
                "script line 3: pointer expects down|drag|up X Y [ID], not 'press'"},
        BadLine{"at 2 pointer up x 2", "script line 3: bad coordinate 'x'"},
        BadLine{"at 2 pointer up 1 2 first", "script line 3: bad pointer id 'first'"},
        BadLine{"at 2 pointer up 1 2 -1",
                "script line 3: bad pointer id '-1' (ids from 0; -1 is the mouse)"},
        BadLine{"at 2 pointer up 1 2 -7",
                "script line 3: bad pointer id '-7' (ids from 0; -1 is the mouse)"},
        BadLine{"at 2 dump-state now", "script line 3: dump-state takes nothing after it"},
        BadLine{"at 2 screenshot", "script line 3: screenshot needs one file name"},
        BadLine{"at 2 quit 0", "script line 3: quit takes nothing after it"}));

// The same words read as numbers on every platform (the web's libc++ parses
// them another way).
TEST(ScriptParser, NumbersAreWholeDecimalWords) {
  // The whole word must be one finite decimal number. "2.5s" fails for its tail, and "1e400"
  // because it is too large for a double. "-1" is a number here; it is ParseLine that refuses it
  // as a time. "+2" fails because the plus is script syntax for a relative time, not part of the
  // number.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"2.5", 2.5},
      {"-1", -1.0},
      {"1e3", 1000.0},
      {"0", 0.0},
      {".5", 0.5},
      {"+2", std::nullopt},
      {"0x10", std::nullopt},
      {" 2", std::nullopt},
      {"2.5s", std::nullopt},
      {"", std::nullopt},
      {"1e400", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"2,5", std::nullopt},
  };
  for (const auto& [word, expected] : cases) {
    EXPECT_EQ(ScriptParser::ParseNumber(word), expected) << "'" << word << "'";
  }
}

TEST(ScriptParser, GameVerbsAreCheckedByTheirOwnRule) {
  ScriptCommandTable table;
  // A verb's check returns an empty string for good arguments, or the fault, which the parser puts
  // after "script line N: ". The action may be null here because parsing does not run it.
  table.Register(
      "press",
      [](const std::vector<std::string>& args) {
        return args.size() == 1 ? std::string() : std::string("press needs one action name");
      },
      nullptr);
  ScriptParser parser(table);
  ScriptParser::LineResult good = parser.ParseLine("at 6 press PUNCH", 1);
  ASSERT_TRUE(good.command.has_value()) << good.error;
  EXPECT_EQ(good.command->verb, "press");
  EXPECT_EQ(good.command->args, Words{"PUNCH"});
  EXPECT_EQ(parser.ParseLine("at 6 press", 2).error, "script line 2: press needs one action name");
}

TEST(ScriptParser, WholeScriptResolvesRelativeTimesAgainstTheLineAbove) {
  ScriptCommandTable none;
  ScriptParser::Result r = ScriptParser(none).Parse(
      "# warm-up\n"
      "at 2 tap PlayButton\n"
      "\n"
      "at +0.5 key J\n"
      "at +1 dump-state\n"
      "at 10 quit\n");
  // The message after << is evaluated just on failure, when the error list has a first entry; on
  // success front() is not called.
  ASSERT_TRUE(r.ok()) << r.errors.front();
  ASSERT_EQ(r.commands.size(), 4u);
  // Each "+" adds to the resolved time above it: 2 + 0.5 = 2.5, then 2.5 + 1 = 3.5. The comment
  // and the blank line between set no time.
  EXPECT_DOUBLE_EQ(r.commands[1].time, 2.5);
  EXPECT_DOUBLE_EQ(r.commands[2].time, 3.5);
  // Parse() clears the mark once the time is absolute, so that nothing adds it a second time.
  EXPECT_FALSE(r.commands[2].relative);
  EXPECT_EQ(r.commands[1].line, 4);
  EXPECT_EQ(r.commands[3].line, 6);
}

// 0.1 + 0.1 + 0.1 is 0.30000000000000004 in binary: a line at 0.3 after it
// is at the same time, not before it, and runs after it.
TEST(ScriptParser, RelativeTimesThatAddUpToTheNextLineAreInOrder) {
  ScriptCommandTable none;
  ScriptParser::Result r = ScriptParser(none).Parse(
      "at 0.1 key J\n"
      "at +0.1 key J\n"
      "at +0.1 key J\n"
      "at 0.3 quit\n");
  ASSERT_TRUE(r.ok()) << r.errors.front();
  ASSERT_EQ(r.commands.size(), 4u);
  // The third time adds up to slightly more than 0.3, so the last line must be brought up to it
  // for the times never to run backwards.
  EXPECT_GE(r.commands[3].time, r.commands[2].time);
}

// A script of millions of bad lines, or a word of a megabyte, still gives a
// few short lines: the first faults, a count of the rest, words cut short.
TEST(ScriptParser, AHugeBadScriptGivesAFewShortLines) {
  ScriptCommandTable none;
  std::string text;
  for (int i = 0; i < 25; ++i) text += "at 1 dance\n";
  text += "at 2 tap " + std::string(100000, 'x') + " extra\n";
  ScriptParser::Result r = ScriptParser(none).Parse(text);
  // 25 unknown commands and one bad tap are 26 faults. The first 10 are listed and one closing
  // line counts the other 16, which makes 11 entries.
  ASSERT_EQ(r.errors.size(), ScriptParser::kMostErrors + 1);
  EXPECT_EQ(r.errors[0], "script line 1: unknown command 'dance'");
  EXPECT_EQ(r.errors.back(), "script: 16 more bad lines not shown");
  const ScriptParser::LineResult longWord =
      ScriptParser(none).ParseLine("at 1 " + std::string(100000, 'y'), 7);
  // A long word is cut to its first 60 characters and followed by its full length.
  EXPECT_EQ(longWord.error,
            "script line 7: unknown command '" + std::string(60, 'y') + "... (100000 characters)'");
}

// One fault does not stop the parse, so a single run shows them all. "at 1 quit" is compared with
// the 3 of the good line above it.
TEST(ScriptParser, WholeScriptReportsEveryBadLineByNumber) {
  ScriptCommandTable none;
  ScriptParser::Result r = ScriptParser(none).Parse(
      "at 1 tap A\n"
      "at 2 wave\n"
      "at 3 key J\n"
      "at 1 quit\n"
      "at x quit\n");
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.errors, (Words{"script line 2: unknown command 'wave'",
                             "script line 4: time 1 is before the line above (3)",
                             "script line 5: bad time 'x'"}));
}

}  // namespace
}  // namespace eng
