#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>

#include "BotRun.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/FrameHooks.h"
#include "game/content/SparringDummy.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/UnitState.h"

namespace frontendtest {
namespace {

using game::UNITSTATE;

// The training ring's sparring partner throws a blow every few seconds at a
// player in reach: the bot, put off to one side and deeper, has to close in
// and line up before it lands anything.
class BotTrainingRun : public BotRun {
 protected:
  int Train(int seed) {
    eng::HostOptions o = Headless(fmt::format("at 0 autoplay on {}\n", seed));
    o.firstScene = "Training";
    o.seconds = 40;
    moved_ = false;
    Watch();
    return Run(std::move(o));
  }

  void Watch() {
    eng::FrameHooks::Set("test-training", [this](eng::GameHost&) {
      eng::SceneObject* player = eng::SceneObject::FindWithTag("Player");
      eng::SceneObject* dummy = eng::SceneObject::Find("SparringDummy");
      if (!player || !dummy) return;
      if (!moved_) {
        player->transform().SetPosition(player->transform().position() + glm::vec3(1.5f, 0, 0.8f));
        moved_ = true;
      }
      const UNITSTATE pose = player->GetComponent<game::UnitState>()->currentState;
      poses.insert(pose);
      const UNITSTATE dummyPose = dummy->GetComponent<game::SparringDummy>()->state;
      // Only a body standing or walking can raise its guard.
      const bool free = pose == UNITSTATE::IDLE || pose == UNITSTATE::WALK;
      if (dummyPose == UNITSTATE::ATTACK && lastDummyPose_ != UNITSTATE::ATTACK && free) {
        ++windUps;
        framesSinceWindUp_ = 0;
      }
      if (framesSinceWindUp_ >= 0 && pose == UNITSTATE::DEFEND) {
        ++blocks;
        framesSinceWindUp_ = -1;
      } else if (framesSinceWindUp_ >= 0 && ++framesSinceWindUp_ > kBlockFrames) {
        framesSinceWindUp_ = -1;
      }
      lastDummyPose_ = dummyPose;
      dummyHp = std::min(dummyHp, dummy->GetComponent<game::HealthSystem>()->CurrentHp);
    });
  }

  void TearDown() override {
    eng::FrameHooks::Remove("test-training");
    BotRun::TearDown();
  }

  static constexpr int kBlockFrames = 8;  // a block later than this is too late to count
  std::set<UNITSTATE> poses;
  int windUps = 0;
  int blocks = 0;
  int dummyHp = 100;  // the lowest it fell to

 private:
  bool moved_ = false;
  UNITSTATE lastDummyPose_ = UNITSTATE::IDLE;
  int framesSinceWindUp_ = -1;
};

TEST_F(BotTrainingRun, TheBotClosesInStrikesInChainsOfBothKindsAndBlocksWindUps) {
  ASSERT_EQ(Train(3), 0);
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
  EXPECT_LT(dummyHp, 100) << "its blows land";
  EXPECT_TRUE(poses.count(UNITSTATE::PUNCH)) << "punch chains";
  EXPECT_TRUE(poses.count(UNITSTATE::KICK)) << "kick chains";
  ASSERT_GE(windUps, 3) << "wind-ups met with the guard free";
  EXPECT_GE(blocks * 2, windUps) << blocks << " of " << windUps << " wind-ups blocked";
}

}  // namespace
}  // namespace frontendtest
