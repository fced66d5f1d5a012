#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/AudioFixture.h"
#include "game/content/CrowdBuilder.h"
#include "game/enemies/EnemyActions.h"
#include "game/fighters/UnitState.h"
#include "game/presentation/CrowdReaction.h"
#include "game/presentation/LivingCrowd.h"
#include "game/state/GameConstants.h"

namespace {

using game::UNITSTATE;

class LivingCrowdTest : public game_testing::AudioFixture,
                           public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    game::GameConstants::isGameSound = GetParam();
    eng::SceneObject* roar = Create("Roar");
    auto* source = roar->AddComponent<eng::AudioSource>();
    source->clip = MakeClip("Cheer");
    roar->AddComponent<game::CrowdReaction>()->cheer = source;
    eng::SceneObject* e = Create("Brute");
    e->tag = "Enemy";
    brute = e->AddComponent<game::EnemyActions>();
    game::HallData hall;
    hall.crowd.rows = 2;
    hall.crowd.seatsPerRow = 12;
    hall.crowd.sideRows = 1;
    hall.crowd.sideSeats = 4;
    crowd = game::CrowdBuilder::Build(eng::SceneManager::GetActiveScene(), nullptr, hall, -0.9f);
  }
  void TearDown() override {
    game::GameConstants::isGameSound = true;
    game::GameConstants::levelComplete = false;
    AudioFixture::TearDown();
  }

  // Every fan off its seat by at least `rise`, or all seated.
  bool AllUp(float rise) const {
    for (const auto& s : crowd->fans) {
      if (s.body->localPosition().y < s.seat.y + rise) return false;
      for (const eng::Transform* arm : {s.leftArm, s.rightArm}) {
        if ((arm->localRotation() * glm::vec3(0, -1, 0)).y < 0.8f) return false;  // not thrown up
      }
    }
    return true;
  }
  bool AllSeated() const {
    for (const auto& s : crowd->fans) {
      if (std::abs(s.body->localPosition().y - s.seat.y) > 1e-4f) return false;
    }
    return true;
  }
  // Flashes lit, summed over a second of frames.
  int FlashesOverASecond() {
    int lit = 0;
    for (int i = 0; i < 60; ++i) {
      Step();
      lit += crowd->flashesLit();
    }
    return lit;
  }

  game::EnemyActions* brute = nullptr;
  game::LivingCrowd* crowd = nullptr;
};

// The crowd rises with the roar at a fall, sound on or off, flashes far more
// while it is up, and sits down again once the cheer is over.
TEST_P(LivingCrowdTest, TheCrowdRisesAtAFallAndSitsDownAfter) {
  const float rise = crowd->motion.riseHeight;
  ASSERT_EQ(crowd->fans.size(), 2u * 12u + 2u * 4u);
  StepSeconds(1.0);
  EXPECT_TRUE(AllSeated());
  const int calm = FlashesOverASecond();
  brute->enemyState = UNITSTATE::KNOCKDOWN;
  StepSeconds(0.5);
  EXPECT_TRUE(crowd->cheering());
  EXPECT_TRUE(AllUp(rise));
  const int cheering = FlashesOverASecond();
  EXPECT_GT(cheering, 3 * calm + 10);
  StepSeconds(crowd->motion.cheerSeconds + 1.5);
  EXPECT_FALSE(crowd->cheering());
  EXPECT_TRUE(AllSeated());
}

// The level's win keeps it up for longer than a fall.
TEST_P(LivingCrowdTest, TheWinKeepsTheCrowdUpForLonger) {
  StepSeconds(0.5);
  game::GameConstants::levelComplete = true;
  StepSeconds(crowd->motion.finishSeconds - 0.5);
  EXPECT_TRUE(AllUp(crowd->motion.riseHeight));
  StepSeconds(2.5);
  EXPECT_TRUE(AllSeated());
}

// Where no one sees the picture (a headless run) the fans stay in their seats,
// while the crowd still hears the fall; seen again, they are up.
TEST_P(LivingCrowdTest, UnseenTheFansRestButTheCrowdStillCheers) {
  StepSeconds(0.5);
  eng::Screen::SetSeen(false);
  brute->enemyState = UNITSTATE::KNOCKDOWN;
  StepSeconds(0.5);
  EXPECT_TRUE(crowd->cheering());
  EXPECT_TRUE(AllSeated());
  eng::Screen::SetSeen(true);
  StepSeconds(0.1);
  EXPECT_TRUE(AllUp(crowd->motion.riseHeight));
}

// The crowd draws none of the game's random numbers: a fight plays the same with it.
TEST_P(LivingCrowdTest, TheGamesRandomNumbersAreLeftAlone) {
  eng::Random::Seed(77);
  const float expected = eng::Random::value();
  eng::Random::Seed(77);
  game::HallData hall;
  game::CrowdBuilder::Build(eng::SceneManager::GetActiveScene(), nullptr, hall, -0.9f);
  brute->enemyState = UNITSTATE::KNOCKDOWN;
  StepSeconds(2.0);
  EXPECT_EQ(eng::Random::value(), expected);
}

INSTANTIATE_TEST_SUITE_P(SoundOnAndOff, LivingCrowdTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "SoundOn" : "SoundOff";
                         });

}  // namespace

namespace {

// Eight fans share one skinned mesh, each part posed by its own fan's joint: an
// arm thrown up carries its own vertices up and no one else's.
TEST(CrowdBuilderTest, FansAreDrawnInGroupsEachPartPosedByItsOwnJoint) {
  eng::Engine engine;
  game::HallData hall;
  hall.crowd.rows = 2;
  hall.crowd.seatsPerRow = 12;
  hall.crowd.sideRows = 1;
  hall.crowd.sideSeats = 4;
  game::LivingCrowd* crowd =
      game::CrowdBuilder::Build(eng::SceneManager::GetActiveScene(), nullptr, hall, -0.9f);
  ASSERT_EQ(crowd->fans.size(), 32u);
  std::vector<eng::MeshRenderer*> groups;
  for (eng::MeshRenderer* r : eng::MeshRenderer::enabledRenderers()) {
    if (r->gameObject()->name == "FanGroup") groups.push_back(r);
  }
  ASSERT_EQ(groups.size(), 4u);
  const game::LivingCrowd::Fan& raised = crowd->fans[9];
  raised.rightArm->SetLocalRotation(eng::Rotation::Euler(0.0f, 0.0f, 170.0f));
  std::size_t joints = 0, moved = 0;
  for (eng::MeshRenderer* group : groups) {
    std::vector<glm::mat4> pose;
    ASSERT_TRUE(group->SkinMatrices(pose));
    ASSERT_LE(pose.size(), 24u);
    joints += pose.size();
    const eng::Mesh& mesh = *group->mesh;
    for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
      const std::size_t j = mesh.joints[v].x;
      const glm::vec3 at = glm::vec3(pose[j] * glm::vec4(mesh.positions[v], 1.0f));
      const eng::Transform& joint = group->joints[j]->transform();
      // Every vertex lies on its own part: within an arm's or a body's reach of its joint.
      EXPECT_LT(glm::distance(at, joint.position()), 0.8f) << "vertex " << v;
      if (&joint == raised.rightArm) {
        EXPECT_GT(at.y, raised.rightArm->position().y - 0.1f) << "a raised arm hangs no lower";
        ++moved;
      }
    }
  }
  EXPECT_EQ(joints, 3 * crowd->fans.size());
  EXPECT_EQ(moved, 24u) << "one arm's box";
}

}  // namespace
