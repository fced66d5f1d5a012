/*
 * Checks how the one-versus-one tuning is read: the shipped file loads without a log line, a
 * faulty document is refused with a message, and a missing file falls back to built-in values.
 * FromJson returns its complaint and Load logs it, so the two are checked in different ways.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/LogCapture.h"
#include "game/content/VersusData.h"

namespace scenetest {
namespace {

using game::VersusData;
using nlohmann::json;

const std::filesystem::path kData = TURNBUCKLE_DATA_DIR;

TEST(VersusData, ShippedFileTunesTheRingTheIntroAndTheBag) {
  eng::LogCapture log;
  VersusData d = VersusData::Load(kData / VersusData::kFileName);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(d.ring.opponentMaxHp, 100) << "the partners' thresholds are points of 100";
  EXPECT_LT(d.intro.cameraAt.z, 10.0f);
  EXPECT_EQ(d.intro.moveSeconds.size(), 5u) << "every intro move has its length";
  EXPECT_FLOAT_EQ(d.practice.bagAt.y, 1.25f);
}

TEST(VersusData, BadDocumentsSayWhatIsWrong) {
  struct Bad {
    json doc;
    std::string problem;
  };
  // The message gives the dotted path from the section down to the key at fault. 4294967297 is
  // 2^32 + 1 and would pass as 1 if it were cut to 32 bits before the range check.
  const Bad cases[] = {
      {json::array(), "expected an object"},
      {{{"ring", 3}}, "ring: expected an object"},
      {{{"ring", {{"opponentAt", {0, 1}}}}}, "ring.opponentAt: expected [x, y, z]"},
      {{{"ring", {{"opponentMaxHp", 0}}}},
       "ring.opponentMaxHp: expected a whole number from 1 to 1000000"},
      {{{"ring", {{"opponentMaxHp", 4294967297}}}},
       "ring.opponentMaxHp: expected a whole number from 1 to 1000000"},
      {{{"ring", {{"opponentDefendChance", -5}}}},
       "ring.opponentDefendChance: expected a number of at least 0"},
      {{{"intro", {{"moveSeconds", {{"MMA_KICK", 0}}}}}},
       "intro.moveSeconds.MMA_KICK: expected a number above 0"},
      {{{"practice", {{"bagAt", "up"}}}}, "practice.bagAt: expected [x, y, z]"},
  };
  for (const Bad& c : cases) {
    VersusData out;
    // 7 is neither the default of 100 nor a value in the cases, so finding it afterwards shows
    // that the refused document did not overwrite it.
    out.ring.opponentMaxHp = 7;
    EXPECT_EQ(VersusData::FromJson(c.doc, out), c.problem) << c.doc.dump();
    EXPECT_EQ(out.ring.opponentMaxHp, 7) << "left as it was";
  }
}

TEST(VersusData, UnreadableFileLogsOneLineAndKeepsTheBuiltPlaces) {
  eng::LogCapture log;
  VersusData d = VersusData::Load(kData / "no-such-versus.json");
  // Exactly one line, and the test stops otherwise, because the next check reads lines()[0].
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("versus: "), std::string::npos);
  EXPECT_EQ(d.ring.opponentMaxHp, 100);
  // With no file read, this move's length falls back to one second.
  EXPECT_FLOAT_EQ(d.MoveSeconds("HandMove"), 1.0f);
}

}  // namespace
}  // namespace scenetest
