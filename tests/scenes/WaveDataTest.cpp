#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/LogCapture.h"
#include "game/content/WaveData.h"

namespace scenetest {
namespace {

using game::WaveData;
using nlohmann::json;

const std::filesystem::path kData = TURNBUCKLE_DATA_DIR;

TEST(WaveData, ShippedFileHasARampWaveAndALaterOneBehindItsArea) {
  eng::LogCapture log;
  WaveData d = WaveData::Load(kData / WaveData::kFileName);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(d.MaxAttackers, 3);
  EXPECT_TRUE(d.activateSlowMotionOnLastHit);
  ASSERT_EQ(d.waves.size(), 2u);
  EXPECT_FALSE(d.waves[0].area) << "the first wave enters on its own rhythm";
  EXPECT_EQ(d.waves[0].opponents, 3);
  ASSERT_TRUE(d.waves[1].area);
  EXPECT_EQ(d.waves[1].opponents, 2);
  EXPECT_EQ(d.waves[1].maxHp, 24);
}

TEST(WaveData, BadDocumentsSayWhatIsWrong) {
  const json first = {{"opponents", 2}, {"enterX", -3}};
  const json area = {{"centre", {0, 1, 0}}, {"size", {1, 2, 5}}};
  struct Bad {
    json doc;
    std::string problem;
  };
  const Bad cases[] = {
      {json::array(), "expected an object"},
      {{{"MaxAttackers", 0}, {"waves", {first}}}, "MaxAttackers: expected a whole number above 0"},
      {{{"effectDuration", -1}, {"waves", {first}}},
       "effectDuration: expected a number of at least 0"},
      {{{"activateSlowMotionOnLastHit", 1}, {"waves", {first}}},
       "activateSlowMotionOnLastHit: expected true or false"},
      {{{"waves", json::array()}}, "waves: expected a list of at least one wave"},
      {{{"waves", {{{"opponents", 0}, {"enterX", -3}}}}},
       "waves[0].opponents: expected a whole number above 0"},
      {{{"waves", {{{"opponents", 1}}}}}, "waves[0].enterX: expected a number"},
      {{{"waves", {first, first}}}, "waves[1].area: a later wave needs one"},
      {{{"waves", {first, {{"opponents", 1}, {"enterX", 0}, {"area", {{"centre", {0, 1}}}}}}}},
       "waves[1].area.centre: expected [x, y, z]"},
      {{{"waves",
         {first,
          {{"opponents", 1},
           {"enterX", 0},
           {"area", {{"centre", {0, 1, 0}}, {"size", {1, 0, 5}}}}}}}},
       "waves[1].area.size: every side must be above 0"},
      {{{"waves", {{{"opponents", 1}, {"enterX", 0}, {"area", area}, {"maxHp", 0}}}}},
       "waves[0].maxHp: expected a whole number of at least 1"},
      {{{"waves", {{{"opponents", 1}, {"enterX", 0}, {"defendChance", "often"}}}}},
       "waves[0].defendChance: expected a number of at least 0"},
  };
  for (const Bad& c : cases) {
    WaveData out;
    EXPECT_EQ(WaveData::FromJson(c.doc, out), c.problem) << c.doc.dump();
    EXPECT_TRUE(out.waves.empty());
  }
}

TEST(WaveData, UnreadableFileLogsOneLineAndOneOpponentToBeat) {
  eng::LogCapture log;
  WaveData d = WaveData::Load(kData / "no-such-waves.json");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("waves: "), std::string::npos);
  ASSERT_EQ(d.waves.size(), 1u);
  EXPECT_EQ(d.waves[0].opponents, 1);
}

}  // namespace
}  // namespace scenetest
