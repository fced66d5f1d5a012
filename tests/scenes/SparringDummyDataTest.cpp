/*
 * Checks how the dummy's tuning is read, from the shipped file, from faulty JSON and from a path
 * with no file. FromJson reports a fault as its returned text, while Load reports one in the log,
 * so the tests compare strings for the first and captured lines for the second.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/LogCapture.h"
#include "game/content/SparringDummyData.h"

namespace scenetest {
namespace {

using game::SparringDummyData;
using nlohmann::json;

const std::filesystem::path kData = TURNBUCKLE_DATA_DIR;

TEST(SparringDummyData, ShippedFileEndsItsRoundOnAHeavyBlow) {
  eng::LogCapture log;
  SparringDummyData d = SparringDummyData::Load(kData / SparringDummyData::kFileName);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(d.maxHp, 100);
  EXPECT_FLOAT_EQ(d.attackInterval, 2.5f);
  // Stops the test on a wrong count, since the lines below index up to blows[2].
  ASSERT_EQ(d.blows.size(), 3u);
  EXPECT_EQ(d.blows[0].record->animTrigger, "Punch2");
  EXPECT_FALSE(d.blows[0].record->knockDown);
  EXPECT_TRUE(d.blows[2].record->knockDown);
}

TEST(SparringDummyData, BadDocumentsSayWhatIsWrong) {
  const json blow = {{"animTrigger", "Punch2"}, {"duration", 0.7}};
  struct Bad {
    json doc;
    std::string problem;
  };
  // Each problem names the key at fault, with list entries counted from 0. 4294967297 is 2^32 + 1,
  // which cut to 32 bits would be 1 and pass the range check.
  const Bad cases[] = {
      {json::array(), "expected an object"},
      {{{"maxHp", 0}, {"blows", {blow}}}, "maxHp: expected a whole number from 1 to 1000000"},
      {{{"maxHp", 4294967297}, {"blows", {blow}}},
       "maxHp: expected a whole number from 1 to 1000000"},
      {{{"reach", -1}, {"blows", {blow}}}, "reach: expected a number of at least 0"},
      {{{"blowSpeed", 0}, {"blows", {blow}}}, "blowSpeed: must be above 0"},
      {{{"attackInterval", 2}}, "blows: expected a list of attacks"},
      {{{"blows", {blow, {{"animTrigger", "Kick1"}, {"damage", "lots"}}}}},
       "blows[1].damage: wrong kind of value"},
  };
  for (const Bad& c : cases) {
    SparringDummyData out;
    EXPECT_EQ(SparringDummyData::FromJson(c.doc, out), c.problem) << c.doc.dump();
    // Holds for the last case too, where blows[0] is good and only blows[1] fails.
    EXPECT_TRUE(out.blows.empty());
  }
}

TEST(SparringDummyData, UnreadableFileLogsOneLineAndADummyThatNeverStrikes) {
  eng::LogCapture log;
  SparringDummyData d = SparringDummyData::Load(kData / "no-such-dummy.json");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("sparring dummy: "), std::string::npos);
  EXPECT_TRUE(d.blows.empty());
}

}  // namespace
}  // namespace scenetest
