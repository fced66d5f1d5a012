/*
 * Checks the two tag partners, who enter the ring, fight for some seconds, walk back and leave:
 * one called by the player's help button, the other brought in when the opponent's health drops.
 * Tests step the match frame by frame and compare the partner's state with what is expected at
 * given moments after its entry. Whom a partner goes for comes from static fields on the partner
 * classes, set before the cycle begins. However a cycle ends, the joystick must return and the
 * opponent must be free again.
 */
#include "game/match/CheatPartner.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Objects.h"
#include "engine/physics/LayerMask.h"
#include "game/match/ControllerFixture.h"
#include "game/match/EnemyCheatPartner.h"
#include "game/state/GameConstants.h"

namespace {

using eng::LayerMask;
using game::GameConstants;

// What a partner's cycle looks like at one moment after its entry.
struct Moment {
  // Seconds since the partner's entry. Moments are chosen just before and just after a change,
  // such as 4.9 and 5.1 around the turn at 5.
  double at;
  // held is about the opponent, whose AI is switched off, not about the partner itself.
  bool in, returning, held;
};

class TagPartnerTest : public game_testing::ControllerFixture {
 protected:
  void SetUp() override {
    ControllerFixture::SetUp();
    // Set before LoadMatch so that the match is built with it.
    GameConstants::onevsoneobject = 2;
    LoadMatch(1);
    control->StopRoutine("playCutscene");  // the opponent stays in the ring
  }

  game::CheatPartner* helper() { return playerPartner->GetComponent<game::CheatPartner>(); }
  game::EnemyCheatPartner* rival() {
    return control->enemyCheatPartner->GetComponent<game::EnemyCheatPartner>();
  }

  // Steps frame by frame through the moments; the joystick must stay hidden
  // on every frame the partner is in.
  template <class Check>
  void Follow(eng::SceneObject* partner, double t0, const std::vector<Moment>& moments,
              Check check) {
    // The clock only moves forward, so moments must be listed in rising order; one already passed
    // would be checked at the wrong time.
    for (const Moment& m : moments) {
      // The small tolerance keeps rounding in the summed frame times from adding one more frame.
      while (eng::Time::time < t0 + m.at - 1e-6) {
        Step(1, kPhysicsStep);
        if (partner->activeSelf()) {
          // A failed ASSERT leaves only Follow, and the calling test carries on with its last
          // checks.
          ASSERT_FALSE(shown(joystick)) << "at " << eng::Time::time - t0;
        }
      }
      // Adds the moment's time to any failure message, since the same checks run for each row.
      SCOPED_TRACE(m.at);
      EXPECT_EQ(partner->activeSelf(), m.in);
      EXPECT_EQ(!aiOf(opponent())->enableAI, m.held);
      check(m);
    }
  }
};

TEST_F(TagPartnerTest, ThePlayersPartnerFightsFiveSecondsWhileTheAttackerIsHeld) {
  game::CheatPartner::inflictorOfPlayer = opponent();
  control->helpButton->SetActive(true);
  helper()->helpButtonOnClick();
  EXPECT_FALSE(shown(control->helpButton));
  const double t0 = eng::Time::time;
  // The partner turns back at 5 seconds and is gone at 6. The returning flag is still set in the
  // last row, as leaving the ring does not clear it.
  Follow(playerPartner.get(), t0,
         {{0.1, true, false, true},
          {4.9, true, false, true},
          {5.1, true, true, true},
          {5.9, true, true, true},
          {6.1, false, true, false}},
         [&](const Moment& m) {
           EXPECT_EQ(helper()->returnToPavilian, m.returning);
           // The target is compared only while the partner is in the ring: first the attacker,
           // then the home position it walks to.
           if (m.in) {
             eng::SceneObject* goal = m.returning ? playerPartnerHome.get() : opponent();
             EXPECT_EQ(aiOf(playerPartner)->target.get(), goal);
           }
         });
  EXPECT_TRUE(shown(joystick));
  EXPECT_EQ(playerPartner->transform().position(), playerPartnerHome->transform().position());
}

TEST_F(TagPartnerTest, WithNoAttackerRecordedThePlayersPartnerStillComesAndGoes) {
  helper()->helpButtonOnClick();
  const double t0 = eng::Time::time;
  // The length of the cycle does not depend on an attacker; the difference is that the opponent is
  // not held at either moment.
  Follow(playerPartner.get(), t0, {{3.0, true, false, false}, {6.1, false, true, false}},
         [](const Moment&) {});
  EXPECT_TRUE(shown(joystick));
}

TEST_F(TagPartnerTest, TheOpponentsPartnerAttacksSixSecondsWhileTheOpponentIsHeld) {
  game::EnemyCheatPartner::InflictorPlayer = player;
  // Reaching 80 meets the first threshold, and the physics step after it brings the partner in.
  // The start time is taken after that step, so the moments count from the entry.
  healthOf(opponent())->CurrentHp = 80;
  PhysicsStep();
  const double t0 = eng::Time::time;
  ASSERT_TRUE(shown(control->enemyCheatPartner));
  EXPECT_FALSE(shown(joystick));
  healthOf(opponent())->CurrentHp = 60;  // above the next threshold: no second entry
  // Unlike with the player's partner, the hold begins about a second after the entry. The other
  // changes are the turn back at 6 seconds and the exit at 7.5.
  Follow(control->enemyCheatPartner.get(), t0,
         {{0.9, true, false, false},
          {1.1, true, false, true},
          {5.9, true, false, true},
          {6.1, true, true, true},
          {7.4, true, true, true},
          {7.6, false, true, false}},
         [&](const Moment& m) {
           EXPECT_EQ(rival()->returnBack, m.returning);
           if (m.in) {
             eng::SceneObject* goal = m.returning ? enemyPartnerHome.get() : player.get();
             EXPECT_EQ(aiOf(control->enemyCheatPartner)->target.get(), goal);
           }
         });
  EXPECT_TRUE(shown(joystick));
  EXPECT_EQ(control->enemyCheatPartner->transform().position(),
            enemyPartnerHome->transform().position());
}

// Each partner's attacks reach only the other side, whether or not anyone
// has been hit yet (with no hit the partner does not steer at all).
struct SideCase {
  // otherSide is the name of the one layer the partner may hit; label names the generated test.
  const char* label;
  bool playersPartner;
  bool hitRecorded;
  const char* otherSide;
};

class PartnerSideTest : public TagPartnerTest, public testing::WithParamInterface<SideCase> {};

TEST_P(PartnerSideTest, NeverHitsItsOwnSide) {
  const SideCase& c = GetParam();
  eng::SceneObject* partner =
      c.playersPartner ? playerPartner.get() : control->enemyCheatPartner.get();
  if (c.hitRecorded) {
    game::CheatPartner::inflictorOfPlayer = opponent();
    game::EnemyCheatPartner::InflictorPlayer = player;
  }
  if (c.playersPartner) {
    helper()->helpButtonOnClick();
  } else {
    healthOf(opponent())->CurrentHp = 80;
    PhysicsStep();
  }
  Step(1, kPhysicsStep);
  // Overwrites the mask with everything, so the single layer found ten steps later must have been
  // written by the running cycle and not left over from setup.
  aiOf(partner)->HitLayerMask = LayerMask::kEverything;
  for (int i = 0; i < 10; ++i) Step(1, kPhysicsStep);
  EXPECT_EQ(static_cast<int>(aiOf(partner)->HitLayerMask), LayerMask::GetMask(c.otherSide));
  StepTo(eng::Time::time + 5.2);  // on the way back too
  // Spoiled a second time, and now one step has to be enough to narrow it, which a mask set only
  // once at entry would not manage.
  aiOf(partner)->HitLayerMask = LayerMask::kEverything;
  Step(1, kPhysicsStep);
  EXPECT_EQ(static_cast<int>(aiOf(partner)->HitLayerMask), LayerMask::GetMask(c.otherSide));
}

INSTANTIATE_TEST_SUITE_P(Sides, PartnerSideTest,
                         testing::Values(SideCase{"PlayersPartner", true, true, "Enemy"},
                                         SideCase{"PlayersPartnerNoHitYet", true, false, "Enemy"},
                                         SideCase{"OpponentsPartner", false, true, "Player"},
                                         SideCase{"OpponentsPartnerNoHitYet", false, false,
                                                  "Player"}),
                         [](const auto& info) { return info.param.label; });

// A partner knocked out mid-cycle is removed (as a dead unit is, once it has
// flickered out) before its routine could give anything back: the held
// opponent and the joystick come back all the same.
class PartnerRemovedTest : public TagPartnerTest, public testing::WithParamInterface<bool> {};

TEST_P(PartnerRemovedTest, RemovedMidCycleGivesBackTheOpponentAndTheJoystick) {
  const bool playersPartner = GetParam();
  game::CheatPartner::inflictorOfPlayer = opponent();
  game::EnemyCheatPartner::InflictorPlayer = player;
  // Copies the tracked reference, so it turns empty when the object is destroyed and the later
  // ASSERT can confirm the removal.
  eng::Ref<eng::SceneObject> partner = playersPartner ? playerPartner : control->enemyCheatPartner;
  if (playersPartner) {
    helper()->helpButtonOnClick();
  } else {
    healthOf(opponent())->CurrentHp = 80;
    PhysicsStep();
    healthOf(opponent())->CurrentHp = 60;
  }
  // Three seconds lies within the hold of either partner. The ASSERTs below confirm that there is
  // an opponent and a joystick to give back; otherwise the final checks would pass without proving
  // anything.
  StepTo(eng::Time::time + 3.0);
  ASSERT_FALSE(aiOf(opponent())->enableAI);
  ASSERT_FALSE(shown(joystick));
  eng::Destroy(partner.get());
  // Lets the removal take effect and gives the match one step to undo the hold.
  PhysicsStep();
  ASSERT_FALSE(partner);
  EXPECT_TRUE(aiOf(opponent())->enableAI);
  EXPECT_TRUE(shown(joystick));
}

INSTANTIATE_TEST_SUITE_P(Partners, PartnerRemovedTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Players" : "Opponents"; });

TEST_F(TagPartnerTest, AnOpponentStillLowGetsItsPartnerAgainOnTheNextStep) {
  // 40 is below both 80 and 50, but each step handles one threshold. The first step moves the
  // checker from 80 to 50 and the second from 50 to 20, where it rests because 40 is above 20.
  healthOf(opponent())->CurrentHp = 40;
  PhysicsStep();
  EXPECT_EQ(control->powerEnemyChecker, 50);
  PhysicsStep();
  EXPECT_EQ(control->powerEnemyChecker, 20);
  EXPECT_TRUE(shown(control->enemyCheatPartner));
  // One log line is expected for each threshold passed, which makes two.
  EXPECT_EQ(log.Count("power Checker is : 80") + log.Count("power Checker is : 50"), 2);
}

}  // namespace
