#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FrontendRun.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/ScriptCommandTable.h"
#include "game/content/ArenaBuilder.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyManager.h"
#include "game/fighters/DamageObject.h"
#include "game/state/GameConstants.h"

namespace frontendtest {
namespace {

// The level's first arrival, the one in the ring from the start.
constexpr const char* kArrival = "Ramp2";

// A career fight in the real "Game" scene: "throw-from X" stands the first
// arrival at X on the mat, the player in the middle, and knocks it down away
// from the player, towards the ropes; "watch" notes where it is.
class RopeWallRun : public FrontendRun {
 protected:
  void SetUp() override {
    FrontendRun::SetUp();
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    auto& table = eng::ScriptCommandTable::Game();
    const auto oneNumber = [](const std::vector<std::string>&) { return std::string(); };
    table.Register("throw-from", oneNumber, [](const eng::ScriptCommand& c, eng::ScriptRunner&) {
      eng::SceneObject* player = eng::SceneObject::FindWithTag("Player");
      eng::SceneObject* opponent = eng::SceneObject::Find(kArrival);
      player->GetComponent<eng::Rigidbody>()->SetPosition({0.0f, 0.02f, 0.0f});
      opponent->GetComponent<eng::Rigidbody>()->SetPosition({std::stof(c.args[0]), 0.02f, 0.0f});
      game::DamageObject blow(1, player);
      blow.knockDown = true;
      opponent->GetComponent<game::EnemyAI>()->Hit(blow);
    });
    table.Register("watch", oneNumber, [this](const eng::ScriptCommand&, eng::ScriptRunner&) {
      if (eng::SceneObject* opponent = eng::SceneObject::Find(kArrival)) {
        const glm::vec3 at = opponent->transform().position();
        farthest = std::max(farthest, std::abs(at.x));
        highest = std::max(highest, at.y);
        last = at;
      }
    });
  }
  void TearDown() override {
    for (const char* verb : {"throw-from", "watch"})
      eng::ScriptCommandTable::Game().Unregister(verb);
    game::GameConstants::ResetAllStatic2();
    game::EnemyManager::enemyList.clear();
    FrontendRun::TearDown();
  }

  float farthest = 0.0f;
  float highest = -10.0f;
  glm::vec3 last{0.0f};
};

class RopeWallThrow : public RopeWallRun, public ::testing::WithParamInterface<float> {};

// Knocked down beside the ropes of either side, an opponent bounces off them
// and lands on the mat: the ropes are no ladder to climb and vault.
TEST_P(RopeWallThrow, AnOpponentKnockedDownAgainstTheRopesStaysInTheRing) {
  game::GameConstants::mode = 0;
  game::GameConstants::levelNo = 1;
  std::string script = fmt::format("at 0.2 dismiss-objective\nat 1 throw-from {}\n", GetParam());
  for (int i = 0; i <= 60; ++i) script += fmt::format("at {:.2f} watch\n", 1.05 + 0.05 * i);
  script += "at 4.2 quit\n";
  eng::HostOptions options = Headless(script);
  options.firstScene = "Game";
  ASSERT_EQ(Run(options), 0);
  EXPECT_LT(farthest, game::ArenaBuilder::kRingHalfX);
  EXPECT_LT(highest, 2.0f) << "thrown no higher than a knock-down throws";
  EXPECT_NEAR(last.y, 0.0f, 0.1f) << "back on the mat";
}

INSTANTIATE_TEST_SUITE_P(BothRopes, RopeWallThrow, ::testing::Values(3.65f, -3.65f));

}  // namespace
}  // namespace frontendtest
