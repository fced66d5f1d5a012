#include <memory>
#include <vector>

#include "engine/core/Objects.h"
#include "fixtures/EngineFixture.h"
#include "game/content/SparringDummy.h"
#include "game/fighters/HealthSystem.h"

namespace scenetest {
namespace {

using game::DamageObject;
using game::UNITSTATE;

// Stands in for the player: counts the blows it takes and who threw them.
class Target : public eng::Component, public game::IDamagable<DamageObject> {
 public:
  // Engine time of the blow, then the thrower's name, empty when the blow has no inflictor.
  std::vector<std::pair<double, std::string>> hits;
  void Hit(DamageObject& d) override {
    hits.emplace_back(eng::Time::time, d.inflictor ? d.inflictor->name : "");
  }
};

class SparringDummyTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    player = eng::CreateObject("Player");
    player->tag = "Player";
    target = player->AddComponent<Target>();
    eng::SceneObject* root = eng::CreateObject("SparringDummy");
    root->transform().SetPosition({-1.0f, 0, 0});
    health = root->AddComponent<game::HealthSystem>();
    health->MaxHp = health->CurrentHp = 30;
    dummy = root->AddComponent<game::SparringDummy>();
    dummy->settings.attackInterval = 2.0f;
    dummy->settings.blowSpeed = 0.5f;
    auto blow = std::make_shared<DamageObject>();
    blow->animTrigger = "Punch2";
    blow->duration = 0.7f;
    // The hit frame is 0.1 s into the blow; at a blowSpeed of 0.5 it comes 0.2 s after the start.
    dummy->settings.blows = {{blow, 0.1f}};
  }
  DamageObject Blow(int damage, bool knockDown) {
    DamageObject d;
    d.damage = damage;
    d.knockDown = knockDown;
    d.inflictor = player;
    return d;
  }

  eng::SceneObject* player = nullptr;
  Target* target = nullptr;
  game::HealthSystem* health = nullptr;
  game::SparringDummy* dummy = nullptr;
};

TEST_F(SparringDummyTest, StrikesThePlayerInReachEveryFewSeconds) {
  // Ends before a third blow: the second starts at 4.7 s, so the next is due at 4.7 + 0.7 + 2 =
  // 7.4 s.
  StepSeconds(6.05);
  ASSERT_EQ(target->hits.size(), 2u);
  // Due 2 s in, its blow lands after the slowed hit frame: 0.1 / 0.5.
  EXPECT_NEAR(target->hits[0].first, 2.2, 0.02);
  EXPECT_EQ(target->hits[0].second, "SparringDummy");
  // The next one is due an interval after the blow ended (2 + 0.7 + 2).
  EXPECT_NEAR(target->hits[1].first, 4.9, 0.02);
}

TEST_F(SparringDummyTest, NeverStrikesAPlayerOutOfReach) {
  // One place is 1.6 away along x, the other level in x but 0.9 off in depth, so each axis is
  // tried by itself.
  for (glm::vec3 at : {glm::vec3(0.6f, 0, 0), glm::vec3(-1.0f, 0, 0.9f)}) {
    player->transform().SetPosition(at);
    StepSeconds(5.0);
    EXPECT_TRUE(target->hits.empty()) << at.x << " " << at.z;
  }
}

TEST_F(SparringDummyTest, ReactsToBlowsAndGoesDownForHeavyOnes) {
  Step();
  DamageObject jab = Blow(4, false);
  dummy->Hit(jab);
  EXPECT_EQ(dummy->state, UNITSTATE::HIT);
  EXPECT_EQ(health->CurrentHp, 26);
  StepSeconds(0.45);
  EXPECT_EQ(dummy->state, UNITSTATE::IDLE);
  DamageObject heavy = Blow(10, true);
  dummy->Hit(heavy);
  EXPECT_EQ(dummy->state, UNITSTATE::KNOCKDOWN);
  dummy->Hit(jab);
  // 30 - 4 - 10 = 16: the second jab takes nothing off.
  EXPECT_EQ(health->CurrentHp, 16) << "no blow lands while it flies";
  StepSeconds(0.6);
  EXPECT_EQ(dummy->state, UNITSTATE::KNOCKDOWNGROUNDED);
  EXPECT_NEAR(dummy->transform().position().x, -2.0f, 1e-3f)
      << "thrown a metre away from the player";
}

TEST_F(SparringDummyTest, SpentDummyGetsUpFresh) {
  Step();
  // 40 is more than the 30 points it has, so health stops at 0, and the dummy goes down although
  // the blow is not a knock-down one.
  DamageObject finisher = Blow(40, false);
  dummy->Hit(finisher);
  EXPECT_EQ(health->CurrentHp, 0);
  EXPECT_EQ(dummy->state, UNITSTATE::KNOCKDOWN);
  // Time for the fall, for lying down and for standing up, with 0.05 s to spare.
  StepSeconds(0.55 + dummy->settings.knockDownTime + dummy->settings.standUpTime + 0.05);
  EXPECT_EQ(dummy->state, UNITSTATE::IDLE);
  EXPECT_EQ(health->CurrentHp, 30);
}

}  // namespace
}  // namespace scenetest
