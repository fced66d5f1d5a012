#include "SceneRun.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScriptCommandTable.h"
#include "game/fighters/HealthSystem.h"

namespace scenetest {
namespace {

using nlohmann::json;

// The dummy's first blow is lethal to a player left with 5 points: the
// touch controls go and the "GameOver" screen comes up alone about 3.3 s
// after the death.
TEST_F(SceneRun, ALethalBlowBringsUpGameOverAlone) {
  eng::ScriptCommandTable::Game().Register(
      "weaken", [](const std::vector<std::string>&) { return std::string(); },
      [](const eng::ScriptCommand&, eng::ScriptRunner&) {
        eng::SceneObject::FindWithTag("Player")->GetComponent<game::HealthSystem>()->CurrentHp = 5;
      });
  const int code =
      Run(Training("at 0.5 weaken\n"
                   "at 1.0 stick 1 0 for 0.45\n"
                   "at 2.0 dump-state\n"
                   "at 2.9 dump-state\n"
                   "at 6.0 dump-state\n"
                   "at 6.3 dump-state\n"
                   "at 6.4 quit\n"));
  eng::ScriptCommandTable::Game().Unregister("weaken");
  ASSERT_EQ(code, 0);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0]["screens"], json::array({"TouchScreenControls"}));
  EXPECT_EQ(Unit(d[1], "Player")["hp"], 0) << "the blow landed at about 2.77 s";
  EXPECT_EQ(d[1]["screens"], json::array({"TouchScreenControls"}));
  EXPECT_EQ(d[2]["screens"], json::array({"TouchScreenControls"}));
  EXPECT_EQ(d[3]["screens"], json::array({"GameOver"}));
  EXPECT_EQ(d[3]["GameConstants"]["levelFailed"], true);
}

}  // namespace
}  // namespace scenetest
