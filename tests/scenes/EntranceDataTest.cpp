/*
 * Checks the entrance path in two ways: the shipped file must load without a log line and give a
 * route that keeps out of the ring on both sides, and malformed documents must be refused with an
 * exact message.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/LogCapture.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/EntranceData.h"

namespace scenetest {
namespace entrance_data {
namespace {

using game::EntranceData;
using nlohmann::json;

const std::filesystem::path kData = TURNBUCKLE_DATA_DIR;

// From the stage down the ramp, then behind the ring: to the ropes on the
// ramp's side, or across to the far side, never through the ring itself.
TEST(EntranceData, TheShippedWayLeadsFromTheStageRoundTheRingToEitherSide) {
  // Has to exist before the load, or lines logged while reading would be missed.
  eng::LogCapture log;
  const EntranceData d = EntranceData::Load(kData / EntranceData::kFileName);
  EXPECT_TRUE(log.lines().empty());
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec3 ropes{side * 4.6f, -0.9f, 0.5f};
    const std::vector<glm::vec3> path = d.PathTo(ropes);
    ASSERT_GE(path.size(), 3u);
    EXPECT_LT(path.front().z, -5.0f) << "it steps out on the stage";
    EXPECT_EQ(path.back(), ropes);
    for (std::size_t i = 1; i < path.size(); ++i) {
      // Each leg is judged by its midpoint, which counts as in the ring only when both x and z lie
      // within the half sizes plus a margin of 0.25.
      const glm::vec3 mid = (path[i - 1] + path[i]) * 0.5f;
      const bool inRing = std::abs(mid.x) < game::ArenaBuilder::kRingHalfX + 0.25f &&
                          std::abs(mid.z) < game::ArenaBuilder::kRingHalfZ + 0.25f;
      EXPECT_FALSE(inRing) << "leg " << i << " on side " << side;
    }
  }
}

TEST(EntranceData, BadDocumentsSayWhatIsWrong) {
  struct Bad {
    json doc;
    std::string problem;
  };
  // A pace of 0 lies below 0.2, an empty ramp has no points, and the farSide point has two numbers
  // where three are needed.
  const Bad cases[] = {
      {json::array(), "expected an object"},
      {{{"pace", 0}}, "pace: expected a number from 0.2 to 6"},
      {{{"lead", "soon"}}, "lead: wrong kind of value"},
      {{{"ramp", json::array()}}, "ramp: expected a list of points"},
      {{{"farSide", {{1, 2}}}}, "farSide: expected [x, y, z] points"},
  };
  for (const Bad& c : cases) {
    EntranceData out;
    // Set beforehand to show that a refused document changes nothing: after the pace of 0 is
    // turned down, 3 must still be there.
    out.pace = 3.0f;
    EXPECT_EQ(EntranceData::FromJson(c.doc, out), c.problem) << c.doc.dump();
    EXPECT_EQ(out.pace, 3.0f) << "left as it was";
  }
}

}  // namespace
}  // namespace entrance_data
}  // namespace scenetest
