/*
 * Runs the training scene for about a second with no input and checks the opening line-up from a
 * single state dump.
 */
#include <algorithm>

#include "SceneRun.h"
#include "engine/core/Log.h"

namespace scenetest {
namespace {

using nlohmann::json;

TEST_F(SceneRun, ArenaOpensWithThePlayerAndTheDummyFacingEachOtherOnTheMat) {
  ASSERT_EQ(Run(Training("at 1 dump-state\nat 1.1 quit\n")), 0);
  // A run that exits with 0 still fails here if it logged a warning or worse.
  for (const auto& line : log.lines()) {
    EXPECT_LT(line.level, eng::LogLevel::Warning) << line.text;
  }
  std::vector<json> dumps = Dumps();
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["scene"], "Training");
  struct Expected {
    const char* name;
    const char* tag;
    float x;
    const char* facing;
  };
  // Right on screen is toward world -X, so the player at 1.2 faces "Right" to look at the dummy at
  // -1.2.
  for (const Expected& e : {Expected{"Player", "Player", 1.2f, "Right"},
                            Expected{"SparringDummy", "Enemy", -1.2f, "Left"}}) {
    json unit = Unit(dumps[0], e.name);
    // Unit gives null for a missing name; stop before its fields are read.
    ASSERT_TRUE(unit.is_object()) << e.name;
    EXPECT_EQ(unit["tag"], e.tag);
    EXPECT_EQ(unit["state"], "IDLE");
    EXPECT_EQ(unit["hp"], 100);
    EXPECT_EQ(unit["maxHp"], 100);
    EXPECT_NEAR(unit["position"][0].get<float>(), e.x, 0.01f) << e.name;
    EXPECT_NEAR(unit["position"][1].get<float>(), 0.0f, 0.03f) << e.name << " stands on the mat";
    EXPECT_EQ(unit["facing"], e.facing) << e.name;
  }
}

}  // namespace
}  // namespace scenetest
