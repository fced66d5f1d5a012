/*
 * Checks how the menus' timing values are read from JSON, with FromJson tried on documents built
 * in memory and Load on paths under the data directory. The shipped file must load with nothing
 * logged. A faulty document must come back as a problem text with the target untouched, and an
 * unreadable file must cost one log line and leave the default values.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/LogCapture.h"
#include "game/content/MenuTuning.h"

namespace scenetest {
namespace {

using game::MenuTuning;
using nlohmann::json;

const std::filesystem::path kData = TURNBUCKLE_DATA_DIR;

TEST(MenuTuning, ShippedFileIsReadWithoutAWord) {
  eng::LogCapture log;
  const MenuTuning t = MenuTuning::Load(kData / MenuTuning::kFileName);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_GT(t.rewardCountSeconds, 0.0f) << "the reward counts, it does not jump";
  EXPECT_GT(t.turntableDegreesPerSecond, 0.0f);
}

TEST(MenuTuning, BadDocumentsSayWhatIsWrongAndChangeNothing) {
  struct Bad {
    json doc;
    std::string problem;
  };
  const Bad cases[] = {
      {json::array(), "expected an object"},
      {{{"rewardCountUp", 2}}, "rewardCountUp: expected an object"},
      {{{"rewardCountUp", {{"countSeconds", -1}}}},
       "rewardCountUp.countSeconds: expected a number of at least 0"},
      {{{"rewardCountUp", {{"delaySeconds", 60}}}},
       "rewardCountUp.delaySeconds: expected a number of at most 5"},
      // A later fault leaves the earlier good value unread too.
      {{{"rewardCountUp", {{"countSeconds", 2}}}, {"turntable", {{"degreesPerSecond", "fast"}}}},
       "turntable.degreesPerSecond: expected a number of at least 0"},
  };
  for (const Bad& c : cases) {
    MenuTuning out;
    // A marker set before parsing: the last case carries a valid countSeconds of 2, so a reader
    // that stored values as it went would leave 2 here instead of 0.7.
    out.rewardCountSeconds = 0.7f;
    EXPECT_EQ(MenuTuning::FromJson(c.doc, out), c.problem) << c.doc.dump();
    EXPECT_FLOAT_EQ(out.rewardCountSeconds, 0.7f) << c.doc.dump();
  }
}

TEST(MenuTuning, UnreadableFileLogsOneLineAndKeepsTheBuiltInTimings) {
  eng::LogCapture log;
  const MenuTuning t = MenuTuning::Load(kData / "no-such-menus.json");
  // Asserted rather than expected, because the next check indexes the first line.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("menus: "), std::string::npos);
  EXPECT_FLOAT_EQ(t.rewardCountSeconds, MenuTuning{}.rewardCountSeconds);
}

}  // namespace
}  // namespace scenetest
