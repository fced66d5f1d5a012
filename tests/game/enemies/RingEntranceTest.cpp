#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/RingEntrance.h"

namespace {

using game::RingEntrance;
using game_testing::Opponent;

class RingEntranceTest : public game_testing::EnemyFixture {
 protected:
  // A fighting opponent, switched off as a wave keeps it, that comes in from
  // beyond the ropes at x = -4.6 (on the floor below) to x = -3.3 on the mat.
  Opponent Entrant(float insideZ = 0.0f) {
    Opponent o = MakeEnemy(glm::vec3(-3.3f, 0.0f, insideZ), true);
    auto* entrance = o.root->AddComponent<RingEntrance>();
    entrance->outside = glm::vec3(-4.6f, -0.9f, insideZ);
    entrance->inside = glm::vec3(-3.3f, 0.0f, insideZ);
    o.root->SetActive(false);
    Frames();
    return o;
  }
  static RingEntrance* EntranceOf(const Opponent& o) {
    return o.root->GetComponent<RingEntrance>();
  }
};

TEST_F(RingEntranceTest, ItAppearsBeyondTheRopesAndFightsOnceOnTheMat) {
  player->transform().SetPosition(glm::vec3(2.0f, 0.0f, 0.0f));
  Opponent o = Entrant();
  o.root->SetActive(true);
  const double start = eng::Time::time;
  Frames();
  EXPECT_LT(o.position().x, -4.0f) << "beyond the ropes at x = -4";
  EXPECT_TRUE(EntranceOf(o)->entering());
  EXPECT_FALSE(o.ai->enableAI) << "no decisions on the way in";
  EXPECT_TRUE(o.rb->isKinematic());
  RunTo(start + 0.5);
  EXPECT_GT(o.position().y, -0.45f + 0.1f) << "climbs, above the straight line in";
  RunTo(start + 1.05);
  EXPECT_FALSE(EntranceOf(o)->entering());
  EXPECT_NEAR(o.position().x, -3.3f, 1e-4f);
  EXPECT_NEAR(o.position().y, 0.0f, 0.05f);
  EXPECT_TRUE(o.ai->enableAI);
  EXPECT_FALSE(o.rb->isKinematic());
}

TEST_F(RingEntranceTest, ItLandsAwayFromThePlayerWhereItCan) {
  struct Case {
    const char* name;
    glm::vec3 player;
    float landsZ;
  };
  const Case cases[] = {
      {"player far off: its own spot", {2.0f, 0.0f, 0.0f}, 0.0f},
      {"player on its spot: the far end of the ropes", {-3.3f, 0.0f, 0.3f}, -1.5f},
      {"player by the near end: the other end", {-3.0f, 0.0f, -1.2f}, 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RingEntrance entrance;
    entrance.inside = glm::vec3(-3.3f, 0.0f, 0.0f);
    glm::vec3 spot = entrance.LandingSpot(c.player);
    EXPECT_FLOAT_EQ(spot.x, -3.3f);
    EXPECT_FLOAT_EQ(spot.z, c.landsZ);
  }
}

// A crate stands on its spot: it lands beside the crate, toward the middle
// of the ropes, with its body clear of it; it would be pushed into the corner
// behind the crate and walk against it for good.
TEST_F(RingEntranceTest, ItLandsClearOfACrateOnItsSpot) {
  player->transform().SetPosition(glm::vec3(2.0f, 0.0f, 0.0f));
  eng::SceneObject* crate = Create("Crate");
  crate->layer = eng::LayerMask::NameToLayer("DestroyableObject");
  crate->transform().SetPosition(glm::vec3(-3.3f, 0.0f, -1.9f));
  auto* box = crate->AddComponent<eng::BoxCollider>();
  box->SetSize(glm::vec3(0.7f));
  box->SetCenter(glm::vec3(0.0f, 0.35f, 0.0f));
  Opponent o = Entrant(-1.5f);
  EntranceOf(o)->blockingMask = eng::LayerMask::GetMask("DestroyableObject");
  o.root->SetActive(true);
  const double start = eng::Time::time;
  RunTo(start + 1.05);
  ASSERT_FALSE(EntranceOf(o)->entering());
  EXPECT_NEAR(o.position().x, -3.3f, 1e-4f);
  EXPECT_GE(o.position().z, -1.9f + 0.35f + 0.3f - 1e-3f) << "its body clear of the crate";
  EXPECT_LT(o.position().z, 0.0f) << "on the crate's side of the middle";
}

// Two climbing in at once toward the same spot (the player stands on the
// other's): the second lands beside the first, not in it.
TEST_F(RingEntranceTest, TwoClimbingInTogetherLandApart) {
  player->transform().SetPosition(glm::vec3(2.0f, 0.0f, 0.0f));
  Opponent first = Entrant(0.5f);
  Opponent second = Entrant(0.5f);
  first.root->SetActive(true);
  second.root->SetActive(true);
  const double start = eng::Time::time;
  RunTo(start + 1.05);
  ASSERT_FALSE(EntranceOf(second)->entering());
  EXPECT_NEAR(first.position().z, 0.5f, 1e-4f);
  EXPECT_GE(std::abs(second.position().z - first.position().z), 0.6f - 1e-3f);
}

// A blow that reaches it on the ropes finds nobody to throw yet: it lands
// on its spot standing, unhurt, and fights.
TEST_F(RingEntranceTest, ABlowOnTheWayInDoesNotLand) {
  player->transform().SetPosition(glm::vec3(2.0f, 0.0f, 0.0f));
  Opponent o = Entrant();
  o.root->SetActive(true);
  const double start = eng::Time::time;
  RunTo(start + 0.5);
  ASSERT_TRUE(EntranceOf(o)->entering());
  const int hp = o.health->CurrentHp;
  auto blow = Attack("Attack1", 2);
  blow->inflictor = player;
  blow->knockDown = true;
  o.ai->Hit(*blow);
  RunTo(start + 1.05);
  EXPECT_EQ(o.health->CurrentHp, hp);
  EXPECT_NE(o.state(), game::UNITSTATE::KNOCKDOWN);
  EXPECT_NEAR(o.position().x, -3.3f, 1e-4f);
  EXPECT_TRUE(o.ai->enableAI);
  EXPECT_FALSE(o.rb->isKinematic());
}

TEST_F(RingEntranceTest, SwitchedOffOnTheWayInItIsLeftAbleToFight) {
  Opponent o = Entrant();
  o.root->SetActive(true);
  Frames(10);
  ASSERT_TRUE(EntranceOf(o)->entering());
  o.root->SetActive(false);
  EXPECT_TRUE(o.ai->enableAI);
  EXPECT_FALSE(o.rb->isKinematic());
  o.root->SetActive(true);
  Frames();
  EXPECT_LT(o.position().x, -4.0f) << "and comes in afresh";
}

}  // namespace
