/*
 * Drives the player's attacks through input events and checks states, chain steps, animations and
 * hits at chosen game times. Player() builds a fighter that faces Right with known attack records,
 * and Press raises the same static event that the input manager uses. RunTo or Frames then moves
 * the game to a moment just before or after an expected change. The tests cover queued and timed
 * combos, jump kicks, ground attacks and hit boxes, and then input order, facing at the start,
 * root motion and missing components. Tests that loop destroy their fighters after each case,
 * since all cases share one engine and one input event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "game/enemies/EnemyActions.h"
#include "game/enemies/EnemyManager.h"
#include "game/fighters/FighterFixture.h"

namespace {

using game::DIRECTION;
using game::INPUTACTION;
using game::UNITSTATE;
using game_testing::DamageCounter;
using game_testing::Fighter;

class PlayerCombatAttackTest : public game_testing::FighterFixture {
 protected:
  void SetUp() override {
    FighterFixture::SetUp();
    Floor();
  }
  // A player near the origin facing Right (toward -X), with three-step chains.
  Fighter Player() {
    Fighter f = MakePlayer();
    game::PlayerCombat& c = *f.combat;
    c.PunchCombo = {Record("Punch1"), Record("Punch2"), Record("Punch3")};
    c.KickCombo = {Record("Kick1"), Record("Kick2"), Record("Kick3")};
    c.JumpKickData = Record("JumpKick");
    c.GroundPunchData = Record("GroundPunch");
    c.GroundKickData = Record("GroundKick");
    // One frame of stick input turns the fighter to the Right, and the release after it stops the
    // fighter from walking on.
    f.stick->dir = glm::vec2(1.0f, 0.0f);
    Frames();
    f.stick->dir = glm::vec2(0.0f);
    // Late enough that a window closed by zeroing lastAttackTime is closed.
    RunTo(2.0);
    return f;
  }
  static void Press(INPUTACTION action) { game::InputManager::CombatInputEvent(action); }
  // A target in front of the player, inside every hit box of its records.
  DamageCounter* TargetAhead() { return Target(glm::vec3(-1.0f, 0.0f, 0.0f)); }
  void UntilAirborne(Fighter& f) {
    game::InputManager::CombatInputEvent(INPUTACTION::JUMP);
    // The movement leaves the ground first, and combat keeps a grounded flag of its own that
    // follows a little later. The assert below checks that second flag, since combat is what picks
    // the jump kick. A failure there leaves just this helper, not the calling test.
    for (int i = 0; i < 20 && f.movement->isGrounded; ++i) Frames();
    Frames(2);  // the animator has heard
    ASSERT_FALSE(f.combat->isGrounded);
  }
};

TEST_F(PlayerCombatAttackTest, PunchChainTimelineStepByStep) {
  Fighter f = Player();
  DamageCounter* target = TargetAhead();
  game::PlayerCombat& c = *f.combat;
  // All times below count from the first press, so they do not depend on how long the setup took.
  const double t0 = eng::Time::time;

  Press(INPUTACTION::PUNCH);
  EXPECT_EQ(f.currentState(), UNITSTATE::PUNCH);
  EXPECT_EQ(c.attackNum, 0);
  Frames();
  EXPECT_EQ(f.animState(), "Punch1");

  // A press during a running step is remembered and leaves the step as it is. The index moves on
  // when the step ends, which has happened by 0.45 s.
  RunTo(t0 + 0.2);
  Press(INPUTACTION::PUNCH);
  EXPECT_TRUE(c.continuePunchCombo) << "queued";
  EXPECT_EQ(c.attackNum, 0);

  RunTo(t0 + 0.45);
  EXPECT_EQ(c.attackNum, 1);
  EXPECT_EQ(f.currentState(), UNITSTATE::PUNCH);
  EXPECT_EQ(f.animState(), "Punch2");
  // The queued press was used up by starting step 1, so another press is needed to reach step 2.
  EXPECT_FALSE(c.continuePunchCombo);

  RunTo(t0 + 0.5);
  Press(INPUTACTION::PUNCH);
  EXPECT_TRUE(c.continuePunchCombo);
  RunTo(t0 + 0.85);
  EXPECT_EQ(c.attackNum, 2);
  EXPECT_EQ(f.animState(), "Punch3");

  RunTo(t0 + 0.9);
  Press(INPUTACTION::PUNCH);
  EXPECT_FALSE(c.continuePunchCombo) << "the last step queues nothing";
  RunTo(t0 + 1.25);
  EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
  // One hit for each of the three steps.
  EXPECT_EQ(target->hits, 3);

  RunTo(t0 + 1.5);  // inside the window, but the chain was done: it starts over
  Press(INPUTACTION::PUNCH);
  EXPECT_EQ(c.attackNum, 0);
  EXPECT_EQ(f.currentState(), UNITSTATE::PUNCH);
  Frames();
  EXPECT_EQ(f.animState(), "Punch1");
  // The new Punch1 has run for a single frame and has not struck yet, so the last hit received is
  // still that of the third step.
  EXPECT_EQ(target->last, c.PunchCombo[2].get());
  EXPECT_EQ(c.PunchCombo[2]->inflictor.get(), f.root);
}

TEST_F(PlayerCombatAttackTest, AStepThatMissesDropsTheQueuedPress) {
  Fighter f = Player();
  game::PlayerCombat& c = *f.combat;
  const double t0 = eng::Time::time;
  Press(INPUTACTION::PUNCH);
  RunTo(t0 + 0.2);
  // The press is queued as in a chain that hits, but there is no target in this scene, so the step
  // ends with targetHit false and goes to idle.
  Press(INPUTACTION::PUNCH);
  EXPECT_TRUE(c.continuePunchCombo);
  RunTo(t0 + 0.45);
  EXPECT_FALSE(c.targetHit);
  EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
  // Zeroing the time closes the combo window, which is why the press at 0.5 s starts at step 0
  // instead of going on to step 1.
  EXPECT_FLOAT_EQ(c.lastAttackTime, 0.0f);
  RunTo(t0 + 0.5);
  Press(INPUTACTION::PUNCH);
  EXPECT_EQ(c.attackNum, 0);
}

TEST_F(PlayerCombatAttackTest, APressInIdleInsideTheWindowAdvancesWithoutQueuing) {
  struct Case {
    bool hit;
    double pressAt;
    int step;
  };
  // After a hit, a press at 0.8 s is still inside the window and leads to step 1, while one at
  // 0.92 s is too late and starts over. After a miss even 0.8 s starts over.
  const Case cases[] = {{true, 0.8, 1}, {true, 0.92, 0}, {false, 0.8, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "hit " << k.hit << " at " << k.pressAt);
    Fighter f = Player();
    DamageCounter* target = k.hit ? TargetAhead() : nullptr;
    const double t0 = eng::Time::time;
    Press(INPUTACTION::PUNCH);
    RunTo(t0 + k.pressAt);
    EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
    Press(INPUTACTION::PUNCH);
    EXPECT_EQ(f.combat->attackNum, k.step);
    // The fighter has to go before the next case, or it would react to the next press as well.
    eng::Destroy(f.root);
    if (target) eng::Destroy(target->gameObject());
    Frames();
  }
}

TEST_F(PlayerCombatAttackTest, PunchAndKickShareTheChainIndexUnlessChangingResetsIt) {
  struct Case {
    bool reset;
    int step;
    const char* anim;
  };
  // Two kicks bring the shared index to 1. The punch that follows goes on to index 2, or starts
  // again at 0 when a change of attack resets the chain.
  const Case cases[] = {{false, 2, "Punch3"}, {true, 0, "Punch1"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.anim);
    Fighter f = Player();
    f.combat->resetComboChainOnChangeCombo = k.reset;
    DamageCounter* target = TargetAhead();
    const double t0 = eng::Time::time;
    Press(INPUTACTION::KICK);
    RunTo(t0 + 0.45);
    Press(INPUTACTION::KICK);
    EXPECT_EQ(f.combat->attackNum, 1) << "the same input never resets";
    Frames();
    EXPECT_EQ(f.animState(), "Kick2");
    // 0.45 s after the second kick, so that kick has ended and the window is still open.
    RunTo(t0 + 0.9);
    Press(INPUTACTION::PUNCH);
    EXPECT_EQ(f.combat->attackNum, k.step);
    Frames();
    EXPECT_EQ(f.animState(), k.anim);
    eng::Destroy(f.root);
    eng::Destroy(target->gameObject());
    Frames();
  }
}

TEST_F(PlayerCombatAttackTest, APunchWhileKickingOrAKickWhilePunchingIsIgnored) {
  struct Case {
    INPUTACTION first, second;
    UNITSTATE state;
    const char* anim;
  };
  const Case cases[] = {{INPUTACTION::KICK, INPUTACTION::PUNCH, UNITSTATE::KICK, "Kick1"},
                        {INPUTACTION::PUNCH, INPUTACTION::KICK, UNITSTATE::PUNCH, "Punch1"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.anim);
    Fighter f = Player();
    Press(k.first);
    // Five frames in, the first attack is still running, so the second press meets a busy fighter.
    Frames(5);
    Press(k.second);
    // Neither flag may be set, otherwise the other attack would start by itself once this one
    // ends.
    EXPECT_FALSE(f.combat->continuePunchCombo);
    EXPECT_FALSE(f.combat->continueKickCombo);
    EXPECT_EQ(f.combat->attackNum, 0);
    Frames();
    EXPECT_EQ(f.currentState(), k.state);
    EXPECT_EQ(f.animState(), k.anim);
    eng::Destroy(f.root);
    Frames();
  }
}

TEST_F(PlayerCombatAttackTest, PunchOrKickInTheAirIsAJumpKickUntilLanding) {
  for (INPUTACTION action : {INPUTACTION::PUNCH, INPUTACTION::KICK}) {
    SCOPED_TRACE(static_cast<int>(action));
    Fighter f = Player();
    UntilAirborne(f);
    Press(action);
    EXPECT_EQ(f.currentState(), UNITSTATE::JUMPKICK);
    // A punch in the air is recorded as a kick too, because both buttons lead to the same jump
    // kick.
    EXPECT_EQ(f.combat->lastAttackInput, INPUTACTION::KICK);
    Frames();
    EXPECT_EQ(f.animState(), "JumpKick");
    EXPECT_TRUE(f.animator->GetBool("JumpKickActive"));
    EXPECT_FALSE(f.combat->IsInvoking("Ready")) << "a jump kick lasts until landing";
    // The limit of 200 frames keeps a fighter that does not land from hanging the test, and the
    // state check after the loop then fails.
    for (int i = 0; i < 200 && f.currentState() == UNITSTATE::JUMPKICK; ++i) Frames();
    EXPECT_EQ(f.currentState(), UNITSTATE::LAND);
    EXPECT_FALSE(f.animator->GetBool("JumpKickActive"));
    eng::Destroy(f.root);
    Frames();
  }
}

TEST_F(PlayerCombatAttackTest, AHitBoxHitsEachColliderButTheJumpKickEachObjectOnce) {
  Fighter f = Player();
  // Two colliders on one object, 0.2 apart in height, so hits per collider and hits per object
  // give different counts.
  DamageCounter* target = Target(glm::vec3(-1.0f, 0.0f, 0.0f), {{0, 0, 0}, {0, 0.2f, 0}});
  f.combat->doAttack(f.combat->PunchCombo[0], UNITSTATE::PUNCH, INPUTACTION::PUNCH);
  // Called directly to get exactly one hit check: two colliders in the box make two hits.
  f.combat->CheckForHit();
  EXPECT_EQ(target->hits, 2);
  EXPECT_TRUE(f.combat->targetHit);
  RunTo(eng::Time::time + 0.5);

  // The punch plays on during the wait and may strike again, so the count starts afresh for the
  // jump kick.
  target->hits = 0;
  f.combat->JumpKickData->CollSize = 4.0f;  // both colliders in the box all the way up
  UntilAirborne(f);
  Press(INPUTACTION::KICK);
  for (int i = 0; i < 200 && f.currentState() == UNITSTATE::JUMPKICK; ++i) Frames();
  EXPECT_EQ(target->hits, 1);
}

TEST_F(PlayerCombatAttackTest, AHitCheckThatFindsNothingClearsTargetHit) {
  Fighter f = Player();
  // Set beforehand as if left over from an earlier hit, so that the check has something to clear.
  f.combat->targetHit = true;
  f.combat->doAttack(f.combat->PunchCombo[0], UNITSTATE::PUNCH, INPUTACTION::PUNCH);
  f.combat->CheckForHit();
  EXPECT_FALSE(f.combat->targetHit);
}

TEST_F(PlayerCombatAttackTest, AGroundAttackReachesOnlyTheNearestFacedDownedEnemyWithinReach) {
  struct Case {
    const char* what;
    float downedX;
    float standingX;  // 0: none
    INPUTACTION action;
    UNITSTATE state;
  };
  // The fighter looks toward -X, so negative positions are in front. A downed enemy at 1.4 is
  // reached and one at 1.5 is not, and in that case the press becomes an ordinary punch. In the
  // last case the standing enemy at 1.0 is nearer than the downed one at 1.4, so the ground attack
  // does not happen.
  const Case cases[] = {
      {"at 1.5", -1.5f, 0, INPUTACTION::PUNCH, UNITSTATE::PUNCH},
      {"at 1.4", -1.4f, 0, INPUTACTION::PUNCH, UNITSTATE::GROUNDPUNCH},
      {"kick at 1.4", -1.4f, 0, INPUTACTION::KICK, UNITSTATE::GROUNDKICK},
      {"behind at 1.4", 1.4f, 0, INPUTACTION::PUNCH, UNITSTATE::PUNCH},
      {"hidden by a standing one", -1.4f, -1.0f, INPUTACTION::PUNCH, UNITSTATE::PUNCH},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Fighter f = Player();
    auto enemy = [&](float x, UNITSTATE s) {
      eng::SceneObject* o = Create("Enemy");
      // Placed relative to where the player really stands, because a small shift would matter with
      // limits as close as 1.4 and 1.5.
      o->transform().SetPosition(f.root->transform().position() + glm::vec3(x, 0.0f, 0.0f));
      o->AddComponent<game::EnemyActions>()->enemyState = s;
      game::EnemyManager::enemyList.emplace_back(o);
      return o;
    };
    // The standing one registers first, so the nearest must win over the order.
    eng::SceneObject* standing = k.standingX != 0 ? enemy(k.standingX, UNITSTATE::IDLE) : nullptr;
    eng::SceneObject* downed = enemy(k.downedX, UNITSTATE::KNOCKDOWNGROUNDED);
    // Refreshed once both enemies are listed and before the press, which has to find them.
    game::EnemyManager::getActiveEnemies();
    Press(k.action);
    EXPECT_EQ(f.currentState(), k.state);
    // These lists are static, so they are emptied before their objects are destroyed and the next
    // case starts without old entries.
    game::EnemyManager::enemyList.clear();
    game::EnemyManager::activeEnemies.clear();
    eng::Destroy(f.root);
    eng::Destroy(downed);
    if (standing) eng::Destroy(standing);
    Frames();
  }
}

TEST_F(PlayerCombatAttackTest, AnEmptyTriggerMakesAPunchStepUnusable) {
  Fighter f = Player();
  // The record itself stays in the chain; the empty trigger alone is enough to make the step do
  // nothing.
  f.combat->PunchCombo[0]->animTrigger.clear();
  Press(INPUTACTION::PUNCH);
  EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
  f.combat->KickCombo.clear();  // a missing kick step does nothing either
  Press(INPUTACTION::KICK);
  EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
}

// An input manager's Update raising the press during the frame.
class PressInUpdate : public eng::Component {
 public:
  bool armed = false;
  void Update() override {
    if (armed) game::InputManager::CombatInputEvent(INPUTACTION::PUNCH);
    // Disarmed at once, so arming it gives a single press and not one per frame.
    armed = false;
  }
};

TEST_F(PlayerCombatAttackTest, APressReachesTheAnimatorInTheFrameItIsRaised) {
  Fighter f = Player();
  auto* input = Create("Input")->AddComponent<PressInUpdate>();
  // Lets the new component run a frame unarmed, so the next single frame has to carry the press
  // all the way from Update to the animator.
  Frames();
  input->armed = true;
  Frames();
  EXPECT_EQ(f.animState(), "Punch1");
}

// Before the stick is ever touched the fighter fights the way it was placed:
// the first punch lands on the opponent in front of it.
TEST_F(PlayerCombatAttackTest, APunchBeforeTheStickIsTouchedHitsTheOpponentInFront) {
  struct Case {
    float yaw;  // as placed
    DIRECTION facing;
  };
  for (const Case& c : {Case{0.0f, DIRECTION::Right}, Case{180.0f, DIRECTION::Left}}) {
    SCOPED_TRACE(c.yaw);
    Fighter f = MakePlayer();
    // The yaw is set before the first frame, so the fighter starts up already turned this way.
    f.root->transform().SetEulerAngles(glm::vec3(0.0f, c.yaw, 0.0f));
    f.combat->PunchCombo = {Record("Punch1")};
    // Right is -1 and Left is +1 on the X axis, so the product puts the target 0.9 in front of the
    // fighter: at -0.9 for Right, at +0.9 for Left.
    DamageCounter* ahead = Target(glm::vec3(0.9f * static_cast<float>(c.facing), 0.0f, 0.0f));
    Frames(10);  // settled, the stick left alone
    EXPECT_EQ(f.combat->currentDirection, c.facing);
    EXPECT_EQ(f.movement->currentDirection, c.facing);
    Press(INPUTACTION::PUNCH);
    // Just past the moment at which the punch strikes.
    RunTo(eng::Time::time + kHitFrame + 0.05);
    EXPECT_EQ(ahead->hits, 1);
    EXPECT_NEAR(f.root->transform().forward().z, -static_cast<float>(c.facing), 1e-4f)
        << "the punch keeps the facing it was placed with";
    eng::Destroy(f.root);
    eng::Destroy(ahead->gameObject());
    Frames();
  }
}

TEST_F(PlayerCombatAttackTest, RootMotionOfTheModelMovesThePlayerAlongTheFacing) {
  Fighter f = Player();
  float x0 = f.root->transform().position().x;
  f.animator->applyRootMotion = true;
  f.model->transform().SetLocalPosition(glm::vec3(0.25f, 0.0f, 0.0f));
  Frames();
  // The offset moves from the model to the root: the model returns to zero and the root's x grows
  // by the same 0.25. If the model kept it, the two would drift apart.
  EXPECT_EQ(f.model->transform().localPosition(), glm::vec3(0.0f));
  EXPECT_NEAR(f.root->transform().position().x - x0, 0.25f, 1e-3f);
}

TEST_F(PlayerCombatAttackTest, StartReportsEachMissingPartAndAMissingGamePlayScript) {
  engine->BeginBuild();
  eng::SceneObject* unit = Create("Unit");
  // The unit has nothing but PlayerCombat, so each lookup at the start fails and logs its own line
  // once. The texts must match the logged ones letter for letter.
  unit->AddComponent<game::PlayerCombat>();
  engine->EndBuild();
  Frames();
  for (const char* line :
       {"No player animator found inside Unit", "No playerState component found on Unit",
        "No rigidbody component found on Unit", "I have not founded the gameobject"}) {
    EXPECT_EQ(log.Count(line), 1) << line;
  }
}

}  // namespace
