/*
 * Drives an opponent's body actions one at a time and checks what they leave behind: taking blows,
 * attacking, walking, noticing walls and edges, picking a name and drawing its random values. A
 * test places an opponent, writes its AI fields directly, then either calls an action such as Hit,
 * ATTACK or WalkTo or lets frames run, and compares state, health, animation, velocity, sounds and
 * log lines. The player, the attacker, the sound trace, the log and the clock are shared by the
 * cases of a looping test. Such a loop therefore has to remove its opponent, its walls and its
 * recorded sounds before the next case, or counts and positions carry over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/enemies/EnemyFixture.h"
#include "game/fighters/PlayerMovement.h"

namespace {

using game::DIRECTION;
using game::ENEMYTACTIC;
using game::UNITSTATE;
using game_testing::Opponent;

class EnemyActionsTest : public game_testing::EnemyFixture {
 protected:
  // An opponent at x = 1 that has had its first frame and stands on the floor;
  // its AI runs but never spots the player, so only the body acts.
  Opponent Standing(glm::vec3 feet = glm::vec3(1.0f, 0.0f, 0.0f)) {
    Opponent o = MakeEnemy(feet, true);
    // Set before the frames below, so the AI has no frame in which it could spot the player and
    // start moving.
    o.ai->sightDistance = 0.0f;
    // A round 100 lets the tests state the remaining health as 100 minus the damage.
    o.health->MaxHp = o.health->CurrentHp = 100;
    Frames(5);
    return o;
  }
  // A blow from the test's attacker at x = 0.
  std::shared_ptr<game::DamageObject> Blow(int damage = 1) {
    auto d = Attack("Attack1", damage);
    // The side the attacker stands on decides which way a struck opponent turns and flies, so a
    // test without an attacker must clear this again.
    d->inflictor = attacker;
    return d;
  }
  // Runs a frame after the destroy, so the next case starts in a scene that has already been
  // stepped without this opponent.
  void Remove(Opponent& o) {
    eng::Destroy(o.root);
    Frames();
  }
};

// One row of the blocking table. The chances are only 0 or 100, so a single flag can tell the
// outcome of every blow in the row.
struct DefenceCase {
  const char* name;
  float chance;
  UNITSTATE state;
  bool canDefendDuringAttack;
  bool defenceOverride;
  bool blocked;
  // Last and with a default, so a row can leave it out and only the long one has to name a count.
  int hits = 20;
};

TEST_F(EnemyActionsTest, BlocksByChanceOnlyInTheDefendableStates) {
  const DefenceCase cases[] = {
      {"0 idle", 0.0f, UNITSTATE::IDLE, false, false, false},
      {"0 walk", 0.0f, UNITSTATE::WALK, false, false, false},
      {"0 defend", 0.0f, UNITSTATE::DEFEND, false, false, false},
      // Enough blows for the draw of 0 to come up: 0 percent still never blocks.
      {"0 idle, many blows", 0.0f, UNITSTATE::IDLE, false, false, false, 500},
      {"100 idle", 100.0f, UNITSTATE::IDLE, false, false, true},
      {"100 walk", 100.0f, UNITSTATE::WALK, false, false, true},
      {"100 defend", 100.0f, UNITSTATE::DEFEND, false, false, true},
      {"100 attack", 100.0f, UNITSTATE::ATTACK, false, false, false},
      {"100 attack, may defend during it", 100.0f, UNITSTATE::ATTACK, true, false, true},
      {"100 hit reaction", 100.0f, UNITSTATE::HIT, false, false, false},
      {"100 idle, unblockable", 100.0f, UNITSTATE::IDLE, false, true, false},
      {"100 attack, unblockable", 100.0f, UNITSTATE::ATTACK, true, true, false}};
  for (const DefenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Opponent o = MakeEnemy(glm::vec3(1.0f, 0.0f, 0.0f));
    // Each blow costs at most 1, so at least 100 health is left at the end: 500 blows start from
    // 600. The opponent can't die halfway and stop reacting.
    o.health->MaxHp = o.health->CurrentHp = 100 + c.hits;
    o.ai->defendChance = c.chance;
    o.ai->canDefendDuringAttack = c.canDefendDuringAttack;
    Frames(2);
    int blocks = 0;
    for (int i = 0; i < c.hits; ++i) {
      // Hit changes the state, so it is put back before each blow; otherwise only the first would
      // be judged from the state under test.
      o.ai->enemyState = c.state;
      int hp = o.health->CurrentHp;
      auto d = Blow();
      d->DefenceOverride = c.defenceOverride;
      o.ai->Hit(*d);
      // The state alone can't tell a block, because the rows for DEFEND start in that state.
      // Unchanged health is needed as well.
      bool blocked = o.state() == UNITSTATE::DEFEND && o.health->CurrentHp == hp;
      EXPECT_EQ(o.health->CurrentHp, blocked ? hp : hp - 1);
      blocks += blocked ? 1 : 0;
    }
    EXPECT_EQ(blocks, c.blocked ? c.hits : 0);
    Frames();
    // The trace holds the sounds of this row only, so 20 blocked blows must give exactly 20 plays
    // and an unblocked row none.
    EXPECT_EQ(Played("DefendHit"), c.blocked ? c.hits : 0) << "played unpositioned on a block";
    // Without this the blocks of one row would be counted again in the next.
    audio->trace()->Clear();
    Remove(o);
  }
}

// Both rows start from the same grounded state and differ only in the ground-attack flag. The
// ignored blow must leave no trace at all: no damage, sound, effect or shake.
TEST_F(EnemyActionsTest, AHitOnAGroundedOpponentNeedsAGroundAttack) {
  struct Case {
    bool groundAttack;
    UNITSTATE after;
    int damage;
  };
  const Case cases[] = {{false, UNITSTATE::KNOCKDOWNGROUNDED, 0}, {true, UNITSTATE::GROUNDHIT, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.groundAttack ? "ground attack" : "standing attack");
    Opponent o = Standing();
    o.ai->enemyState = UNITSTATE::KNOCKDOWNGROUNDED;
    // The long delay keeps the call from firing by itself before the check below, so if it is
    // gone, Hit has cancelled it.
    o.ai->Invoke("Ready", 5.0f);  // the pending stand-up of a knock-down
    auto d = Blow(3);
    d->isGroundAttack = c.groundAttack;
    o.ai->Hit(*d);
    Frames();
    EXPECT_EQ(o.state(), c.after);
    EXPECT_EQ(o.health->CurrentHp, 100 - c.damage);
    EXPECT_EQ(Played(kHitSound), c.damage > 0 ? 1 : 0);
    EXPECT_EQ(Played("EnemyGroundPunchHit"), c.damage > 0 ? 1 : 0);
    EXPECT_EQ(hitEffects(), c.damage > 0 ? 1 : 0);
    EXPECT_FLOAT_EQ(shakeIntensity(), c.damage > 0 ? 0.1f : 0.0f);
    if (!c.groundAttack) {
      EXPECT_TRUE(o.ai->IsInvoking("Ready")) << "an ignored hit cancels nothing";
    }
    audio->trace()->Clear();
    // The ignored blow spawns no effect, so the lookup can come back null and is tested before the
    // destroy.
    for (auto* e : std::vector<eng::SceneObject*>{eng::SceneObject::Find("HitEffect")}) {
      if (e) eng::Destroy(e);
    }
    Remove(o);
    Frames(60);  // the shake settles
  }
}

// The two times add up: lying ends at 0.5 and standing up at 0.5 + 0.4 = 0.9 seconds after the
// blow. Each RunTo pair brackets one of these moments, 0.48 and 0.54, then 0.88 and 0.94.
TEST_F(EnemyActionsTest, GroundHitLiesForTheTimeoutThenStandsUp) {
  Opponent o = Standing();
  o.ai->KnockdownTimeout = 0.5f;
  o.ai->standUpTime = 0.4f;
  o.ai->enemyState = UNITSTATE::KNOCKDOWNGROUNDED;
  auto d = Blow();
  d->isGroundAttack = true;
  // Read before the blow, since the later checks are measured from the moment it lands.
  double start = eng::Time::time;
  o.ai->Hit(*d);
  Frames();
  EXPECT_EQ(o.animState(), "GroundHit");
  RunTo(start + 0.48);
  EXPECT_EQ(o.animState(), "GroundHit");
  RunTo(start + 0.54);
  EXPECT_EQ(o.animState(), "StandUp");
  RunTo(start + 0.88);
  // The animation has moved on to StandUp, but the state stays GROUNDHIT until the whole sequence
  // is over. Code that waits for the opponent to be ready must look at the state.
  EXPECT_EQ(o.state(), UNITSTATE::GROUNDHIT);
  RunTo(start + 0.94);
  EXPECT_EQ(o.state(), UNITSTATE::IDLE);
}

// Runs a plain and a knock-down blow, because death has to take the place of either reaction.
TEST_F(EnemyActionsTest, AKillingHitPlaysItsSoundEffectAndShakeButNoReaction) {
  const bool knockDowns[] = {false, true};
  for (bool knockDown : knockDowns) {
    SCOPED_TRACE(knockDown ? "knock-down blow" : "plain blow");
    Opponent o = Standing();
    // 5 damage against 2 health must end at 0, not at -3.
    o.health->CurrentHp = 2;
    auto d = Blow(5);
    d->knockDown = knockDown;
    d->slowMotionEffect = true;
    o.ai->Hit(*d);
    EXPECT_EQ(o.health->CurrentHp, 0);
    EXPECT_EQ(o.state(), UNITSTATE::DEATH);
    // A knock-down sequence or a pending Ready would later take the opponent out of DEATH, so
    // neither may have been started.
    EXPECT_FALSE(o.ai->IsRoutineRunning("KnockDownSequence"));
    EXPECT_FALSE(o.ai->IsInvoking("Ready"));
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 0.2f);
    Frames();
    EXPECT_EQ(o.animState(), "Death");
    EXPECT_EQ(Played(kHitSound), 1);
    EXPECT_EQ(Played("EnemyDeath"), 1);
    EXPECT_EQ(hitEffects(), 1);
    EXPECT_FLOAT_EQ(shakeIntensity(), 0.1f);
    audio->trace()->Clear();
    eng::Destroy(eng::SceneObject::Find("HitEffect"));
    Remove(o);
    // The time scale is static and would otherwise stay at 0.2 for the next case. 120 steps of
    // 0.02 give 2.4 seconds.
    Step(120, 0.02f);  // slow motion and shake run out
  }
}

// Follows one blow from the instant of the hit, through the push a few frames later, to the return
// to IDLE. Direction and turn are checked before any frame runs, because they must not wait for
// one.
TEST_F(EnemyActionsTest, APlainHitReactsFacingTheAttackerAndRecovers) {
  Opponent o = Standing();
  o.ai->hitRecoveryTime = 0.4f;
  double start = eng::Time::time;
  o.ai->Hit(*Blow(4));
  EXPECT_EQ(o.state(), UNITSTATE::HIT);
  EXPECT_EQ(o.ai->currentDirection, DIRECTION::Right) << "the attacker stands at lower X";
  EXPECT_NEAR(o.root->transform().forward().z, -1.0f, 1e-4f) << "turned at once, not gradually";
  // Being struck also stamps the attack time, just as if the opponent had attacked at that moment.
  EXPECT_FLOAT_EQ(o.ai->lastAttackTime, static_cast<float>(start));
  Frames();
  // Either of two reactions may be played, so the test accepts both.
  EXPECT_TRUE(o.animState() == "Hit1" || o.animState() == "Hit2") << o.animState();
  // The push comes from a routine on the bridge, not from Hit itself, so the velocity is only
  // checked after one more frame.
  EXPECT_TRUE(o.bridge->IsRoutineRunning("AddForceCoroutine"));
  Frames();
  EXPECT_GT(o.rb->velocity().x, 0.0f) << "pushed away from the attacker";
  // 0.38 and 0.42 bracket the recovery time of 0.4 set above.
  RunTo(start + 0.38);
  EXPECT_EQ(o.state(), UNITSTATE::HIT);
  RunTo(start + 0.42);
  EXPECT_EQ(o.state(), UNITSTATE::IDLE);
  EXPECT_EQ(o.animState(), "Idle");
}

// Samples every frame of a knock-down and checks the order of its states, the peak speed of the
// throw and the time spent on the floor.
TEST_F(EnemyActionsTest, AKnockDownThrowsAwayLandsLiesAndStandsUp) {
  Opponent o = Standing();
  o.ai->KnockdownTimeout = 0.5f;
  o.ai->standUpTime = 0.6f;
  auto d = Blow();
  d->knockDown = true;
  o.ai->Hit(*d);
  EXPECT_EQ(o.state(), UNITSTATE::KNOCKDOWN);
  float topSpeedX = 0.0f;
  std::vector<UNITSTATE> states;
  double landed = 0.0, stood = 0.0;
  // Ends when the opponent is IDLE again. The limit of 300 keeps a sequence that never finishes
  // from hanging the test.
  for (int i = 0; i < 300 && o.state() != UNITSTATE::IDLE; ++i) {
    Frames();
    topSpeedX = std::max(topSpeedX, o.rb->velocity().x);
    // Stores a state only when it differs from the last one, so the list is the order of changes
    // and the times below are those of the first frame in each state.
    if (states.empty() || states.back() != o.state()) {
      states.push_back(o.state());
      if (o.state() == UNITSTATE::KNOCKDOWNGROUNDED) landed = eng::Time::time;
      if (o.state() == UNITSTATE::STANDUP) stood = eng::Time::time;
    }
  }
  const std::vector<UNITSTATE> expected = {UNITSTATE::KNOCKDOWN, UNITSTATE::KNOCKDOWNGROUNDED,
                                           UNITSTATE::STANDUP, UNITSTATE::IDLE};
  // Comparing the whole list catches a skipped or repeated state as well as a wrong order.
  EXPECT_EQ(states, expected);
  EXPECT_NEAR(topSpeedX, 4.0f, 0.05f) << "thrown toward +X, away from the attacker";
  EXPECT_EQ(o.ai->currentDirection, DIRECTION::Right);
  // With the timeout of 0.5 set above, landing and standing up lie 1.0 second apart.
  EXPECT_NEAR(stood - landed, 0.5 + 0.5, 0.05) << "half a second of slide, then the timeout";
  EXPECT_EQ(Played("Drop"), 1);
  EXPECT_GT(o.position().x, 1.5f);
}

// Without an attacker an opponent faces Left (toward +X), as if struck from
// +X, and is thrown toward -X: the other way from the player's rule.
TEST_F(EnemyActionsTest, KnockedDownWithoutAnAttackerItFacesLeftAndFliesTowardMinusX) {
  Opponent o = Standing();
  auto d = Blow();
  // Takes back the attacker that Blow sets.
  d->inflictor = nullptr;
  d->knockDown = true;
  o.ai->Hit(*d);
  float lowestSpeedX = 0.0f;
  for (int i = 0; i < 30; ++i) {
    Frames();
    // The throw goes toward -X, so its peak speed is the smallest value, hence min where the other
    // knock-down test uses max.
    lowestSpeedX = std::min(lowestSpeedX, o.rb->velocity().x);
  }
  EXPECT_EQ(o.ai->currentDirection, DIRECTION::Left);
  EXPECT_NEAR(lowestSpeedX, -4.0f, 0.05f);
  EXPECT_LT(o.position().x, 1.0f);
}

TEST_F(EnemyActionsTest, AttacksCycleThroughTheListInOrder) {
  Opponent o = Standing();
  // All different, so the moment an attack ends shows which entry's duration was used.
  const float durations[] = {0.3f, 0.5f, 0.7f};
  for (int i = 0; i < 3; ++i) o.ai->AttackList[i]->duration = durations[i];
  // Four attacks on a list of three: the last one has n = 3 and i = 0, which proves that the cycle
  // wraps round.
  for (int n = 0; n < 4; ++n) {
    int i = n % 3;
    SCOPED_TRACE(n);
    double start = eng::Time::time;
    o.ai->ATTACK();
    EXPECT_EQ(o.state(), UNITSTATE::ATTACK);
    EXPECT_EQ(o.ai->lastAttack, o.ai->AttackList[i]);
    // When cycling, the counter already points to the next entry: 1 after the first attack, 0
    // after the third.
    EXPECT_EQ(o.ai->AttackCounter, (i + 1) % 3);
    EXPECT_EQ(o.ai->lastAttack->inflictor.get(), o.root);
    Frames();
    EXPECT_EQ(o.animState(), "Attack" + std::to_string(i + 1));
    RunTo(start + kHitFrame + 0.06);
    // The hits add up over the loop, so n + 1 means exactly one per attack. It is asserted because
    // the next check reads the attack that hit last.
    ASSERT_EQ(playerHits->hits, n + 1) << "the hit frame tests this attack's box";
    EXPECT_EQ(playerHits->last, o.ai->AttackList[i].get());
    // Checks 0.03 seconds either side of the duration: still attacking just before, IDLE just
    // after.
    RunTo(start + durations[i] - 0.03);
    EXPECT_EQ(o.state(), UNITSTATE::ATTACK);
    RunTo(start + durations[i] + 0.03);
    EXPECT_EQ(o.state(), UNITSTATE::IDLE);
  }
}

TEST_F(EnemyActionsTest, AJumpingTargetIsAttackedOnlyWhenAllowed) {
  // Only a jumping target combined with a ban on airborne attacks holds the attack back; the other
  // two rows show that neither condition does it alone.
  struct Case {
    bool jumping;
    bool airborneAllowed;
    bool attacks;
  };
  const Case cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
  // A target whose movement tells whether it is in the air; it needs no more.
  eng::SceneObject* jumper = Create("Jumper");
  // Switched off before the component is added, so it is never active with it, and the flag stays
  // under the control of the cases below.
  jumper->SetActive(false);
  auto* movement = jumper->AddComponent<game::PlayerMovement>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.jumping << c.airborneAllowed);
    Opponent o = Standing();
    o.ai->target = jumper;
    movement->jumpInProgress = c.jumping;
    o.ai->AttackPlayerAirborne = c.airborneAllowed;
    o.ai->ATTACK();
    EXPECT_EQ(o.state(), c.attacks ? UNITSTATE::ATTACK : UNITSTATE::IDLE);
    o.ai->enemyState = UNITSTATE::IDLE;
    Remove(o);
  }
}

// If the draws are even, the chance that 40 of them miss a given one of the three entries is
// (2/3)^40, about one in ten million.
TEST_F(EnemyActionsTest, RandomAttacksDrawEveryEntryOfTheList) {
  Opponent o = Standing();
  o.ai->PickRandomAttack = true;
  std::set<int> drawn;
  for (int n = 0; n < 40; ++n) {
    // No frame runs between the calls, so each attack starts while the state is still ATTACK from
    // the one before.
    o.ai->ATTACK();
    ASSERT_GE(o.ai->AttackCounter, 0);
    ASSERT_LT(o.ai->AttackCounter, 3);
    // In random mode the counter is the index of the attack just made, not of the next one as in
    // the cycle.
    EXPECT_EQ(o.ai->lastAttack, o.ai->AttackList[o.ai->AttackCounter]);
    drawn.insert(o.ai->AttackCounter);
  }
  EXPECT_EQ(drawn.size(), 3u);
}

// The expected velocity is the direction times the speed, so a standing row has zero for both.
struct WalkCase {
  const char* name;
  glm::vec3 target;  // relative to the opponent
  ENEMYTACTIC tactic;
  float zSpread;
  glm::vec3 direction;  // of the requested velocity; zero to stand
  float speed;
};

// In the approach rows the offset (4, 3) has length 5 and gives the direction (0.8, 0.6). The
// spread is subtracted from the target's depth: 2 - (-1) = 3 leads to the same direction. When
// backing off, the depth part is dropped and only the sign along X counts.
TEST_F(EnemyActionsTest, KeepsItsDistanceRetreatingAlongXOnlyAndStandsInTheMargin) {
  const float walk = 1.95f, back = 1.2f;
  const WalkCase cases[] = {{"too close: backs off along X",
                             {1.5f, 0.0f, 0.8f},
                             ENEMYTACTIC::KEEPMEDIUMDISTANCE,
                             0.0f,
                             {-1.0f, 0.0f, 0.0f},
                             back},
                            {"too close on the other side",
                             {-1.0f, 0.0f, -0.5f},
                             ENEMYTACTIC::KEEPMEDIUMDISTANCE,
                             0.0f,
                             {1.0f, 0.0f, 0.0f},
                             back},
                            {"too close straight off in depth: nowhere to back off",
                             {0.0f, 0.0f, 1.5f},
                             ENEMYTACTIC::KEEPMEDIUMDISTANCE,
                             0.0f,
                             {0.0f, 0.0f, 0.0f},
                             0.0f},
                            {"in the margin: stands",
                             {2.5f, 0.0f, 0.0f},
                             ENEMYTACTIC::KEEPMEDIUMDISTANCE,
                             0.0f,
                             {0.0f, 0.0f, 0.0f},
                             0.0f},
                            {"far: approaches",
                             {4.0f, 0.0f, 3.0f},
                             ENEMYTACTIC::KEEPMEDIUMDISTANCE,
                             0.0f,
                             {0.8f, 0.0f, 0.6f},
                             walk},
                            {"far: aims at the depth shifted by its spread",
                             {4.0f, 0.0f, 2.0f},
                             ENEMYTACTIC::KEEPMEDIUMDISTANCE,
                             -1.0f,
                             {0.8f, 0.0f, 0.6f},
                             walk},
                            {"engaging: a negative spread counts as none",
                             {4.0f, 0.0f, 0.0f},
                             ENEMYTACTIC::ENGAGE,
                             -1.0f,
                             {1.0f, 0.0f, 0.0f},
                             walk}};
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    Opponent o = Standing(glm::vec3(0.0f, 0.0f, 5.0f));
    player->transform().SetPosition(o.position() + c.target);
    o.ai->enemyTactic = c.tactic;
    o.ai->ZSpread = c.zSpread;
    // Must follow the move of the player and come before WalkTo, so that the choice between
    // backing off, standing and approaching rests on the new distance.
    o.ai->GetDistanceToTarget();
    float proximity =
        c.tactic == ENEMYTACTIC::ENGAGE ? o.ai->attackRangeDistance : o.ai->midRangeDistance;
    // Engaging aims for the attack range without a margin; keeping a distance aims for the middle
    // range and tolerates RangeMarging around it.
    o.ai->WalkTo(proximity, c.tactic == ENEMYTACTIC::ENGAGE ? 0.0f : o.ai->RangeMarging);
    // The state is WALK even in the rows that stand, so only the velocity tells whether the
    // opponent moves.
    EXPECT_EQ(o.state(), UNITSTATE::WALK);
    glm::vec3 v = o.ai->fixedVelocity;
    // With the target straight off in depth nothing is left along X, and normalizing a zero vector
    // would yield NaN.
    ASSERT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
    EXPECT_NEAR(v.x, c.direction.x * c.speed, 1e-4f);
    EXPECT_NEAR(v.z, c.direction.z * c.speed, 1e-4f);
    Frames(3);
    o.ai->enemyState = UNITSTATE::IDLE;
    Remove(o);
    player->transform().SetPosition(glm::vec3(0.0f));
  }
}

TEST_F(EnemyActionsTest, WithoutLookaheadOnlyWhatReachesTheUnitBlocksIt) {
  struct Case {
    const char* name;
    float wallX;      // left face of a wall, relative to the opponent; none when 0
    float ledgeEndX;  // where the ground under the opponent ends, relative to it
    float lookahead;
    bool wall;
    bool cliff;
  };
  // The pairs at 0.35 differ only in the lookahead: the same wall or edge goes unnoticed at 0 and
  // is spotted at 0.5. Rows with a wall put the edge at 3.0, far enough away not to be spotted
  // too.
  const Case cases[] = {{"wall into the unit", 0.2f, 3.0f, 0.0f, true, false},
                        {"wall just ahead", 0.35f, 3.0f, 0.0f, false, false},
                        {"wall just ahead, looking ahead", 0.35f, 3.0f, 0.5f, true, false},
                        {"edge inside one radius", 0.0f, 0.25f, 0.0f, false, true},
                        {"edge beyond one radius", 0.0f, 0.35f, 0.0f, false, false},
                        {"edge beyond one radius, looking ahead", 0.0f, 0.35f, 0.5f, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::vec3 at(0.0f, 5.0f, 0.0f);
    Opponent o = MakeEnemy(at);
    // The opponent is placed in the air before its ledge exists, and a kinematic body does not
    // fall meanwhile.
    o.rb->SetIsKinematic(true);
    // The ledge is 4 wide and centred 2 before its end, so its right edge lies exactly at
    // ledgeEndX and its top at the opponent's feet, y = 5.
    engine->BeginBuild();
    // A ledge on its own, high above the floor.
    eng::SceneObject* ledge = Box("Ledge", at + glm::vec3(c.ledgeEndX - 2.0f, -0.5f, 0.0f),
                                  glm::vec3(4.0f, 1.0f, 4.0f), environmentLayer);
    eng::SceneObject* wall = nullptr;
    if (c.wallX != 0.0f) {
      // The wall is 1 wide and centred half a unit further on, which puts its left face at wallX:
      // for 0.35 it spans 0.35 to 1.35.
      wall = Box("Wall", at + glm::vec3(c.wallX + 0.5f, 1.0f, 0.0f), glm::vec3(1.0f, 2.0f, 2.0f),
                 environmentLayer);
    }
    engine->EndBuild();
    Frames();
    o.ai->lookaheadDistance = c.lookahead;
    o.ai->moveDirection = glm::vec3(2.0f, 0.0f, 0.0f);
    EXPECT_TRUE(o.ai->IsGrounded());
    EXPECT_EQ(o.ai->WallSpotted(), c.wall);
    EXPECT_EQ(o.ai->PitfallSpotted(), c.cliff);
    // Ignoring cliffs must also clear the flag, even in the rows where the edge has just been
    // spotted.
    o.ai->ignoreCliffs = true;
    EXPECT_FALSE(o.ai->PitfallSpotted());
    EXPECT_FALSE(o.ai->cliffSpotted);
    Remove(o);
    eng::Destroy(ledge);
    if (wall) eng::Destroy(wall);
    Frames();
  }
}

// Looking ahead, a wall stops a walk only where the walk goes: one the body
// brushes alongside, or walks away from, lets it go.
TEST_F(EnemyActionsTest, LookingAheadOnlyAWallAheadStopsAWalk) {
  struct Case {
    const char* name;
    glm::vec3 move;
    bool wall;
  };
  // The wall lies toward -Z, so only the moves with a negative Z part run into it. One opponent
  // serves all rows, since only the direction of the move changes.
  const Case cases[] = {{"along the wall", {1.0f, 0.0f, 0.0f}, false},
                        {"into the wall", {0.0f, 0.0f, -1.0f}, true},
                        {"slanting into it", {1.0f, 0.0f, -1.0f}, true},
                        {"away from it", {0.3f, 0.0f, 1.0f}, false}};
  Opponent o = Standing(glm::vec3(0.0f, 0.0f, 5.0f));
  // The wall built below overlaps the body on purpose; a kinematic one is not pushed out of it by
  // the physics.
  o.rb->SetIsKinematic(true);
  // A wall whose face at z = 4.72 reaches just into the body's side.
  engine->BeginBuild();
  eng::SceneObject* wall =
      Box("Wall", glm::vec3(0.0f, 1.0f, 4.22f), glm::vec3(6.0f, 2.0f, 1.0f), environmentLayer);
  engine->EndBuild();
  Frames();
  o.ai->lookaheadDistance = 0.15f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    o.ai->moveDirection = c.move;
    EXPECT_EQ(o.ai->WallSpotted(), c.wall);
  }
  eng::Destroy(wall);
  Remove(o);
}

// An engaging opponent aims off the player in depth; with the player by the
// ropes that goal would lie beyond them, so it takes the open side.
TEST_F(EnemyActionsTest, AGoalBeyondAWallIsTakenOnTheOpenSide) {
  struct Case {
    const char* name;
    bool wall;
    float zSign;  // of the requested velocity in depth
  };
  const Case cases[] = {{"open floor: the spread side", false, -1.0f},
                        {"a wall behind the player there: the other side", true, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts between the two possible goals in depth, so the sign of the velocity shows which one
    // was taken.
    Opponent o = Standing(glm::vec3(3.0f, 0.0f, 8.0f));
    eng::SceneObject* wall = nullptr;
    if (c.wall) {
      engine->BeginBuild();
      wall =
          Box("Ropes", glm::vec3(0.0f, 1.0f, 7.0f), glm::vec3(10.0f, 2.0f, 0.4f), environmentLayer);
      engine->EndBuild();
    }
    player->transform().SetPosition(glm::vec3(0.0f, 0.0f, 7.8f));  // 0.6 off the wall's face
    Frames();
    o.ai->enemyTactic = ENEMYTACTIC::ENGAGE;
    // The spread side is at z = 7.8 - 0.5 = 7.3, only 0.1 from the wall's face at 7.2; the open
    // side is at 8.3. From z = 8 the first needs a negative and the second a positive velocity.
    o.ai->ZSpread = 0.5f;
    o.ai->GetDistanceToTarget();
    o.ai->WalkTo(o.ai->attackRangeDistance, 0.0f);
    EXPECT_EQ(o.ai->fixedVelocity.z > 0.0f ? 1.0f : -1.0f, c.zSign) << o.ai->fixedVelocity.z;
    o.ai->enemyState = UNITSTATE::IDLE;
    Remove(o);
    if (wall) eng::Destroy(wall);
    player->transform().SetPosition(glm::vec3(0.0f));
    Frames();
  }
}

// Standing still skips the ground probe; the ground going must still be noticed,
// a falling body at the next step, a body that cannot fall at once.
TEST_F(EnemyActionsTest, TheGroundGoingFromUnderAStandingOpponentIsNoticed) {
  struct Case {
    const char* name;
    bool kinematic;
    int framesUntilNoticed;
  };
  // For the kinematic row no frame runs at all, so the very next IsGrounded call has to notice the
  // loss.
  const Case cases[] = {{"falls", false, 2}, {"kinematic", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::vec3 at(0.0f, 5.0f, 0.0f);
    // Built before the opponent here, because the falling row needs ground under it from its first
    // frame.
    engine->BeginBuild();
    eng::SceneObject* ledge = Box("Ledge", at + glm::vec3(0.0f, -0.5f, 0.0f),
                                  glm::vec3(4.0f, 1.0f, 4.0f), environmentLayer);
    engine->EndBuild();
    Opponent o = MakeEnemy(at);
    o.rb->SetIsKinematic(c.kinematic);
    Frames(30);
    ASSERT_TRUE(o.ai->IsGrounded());
    // Asked a second time so that the answer for a standing body is in use before the ledge goes;
    // that is the answer which must not outlive the ground.
    ASSERT_TRUE(o.ai->IsGrounded());
    ledge->SetActive(false);
    Frames(c.framesUntilNoticed);
    EXPECT_FALSE(o.ai->IsGrounded());
    // The stored flag has to agree with the returned value, for code that reads the field without
    // asking again.
    EXPECT_FALSE(o.ai->isGrounded);
    Remove(o);
    eng::Destroy(ledge);
    Frames();
  }
}

// A line holding only a carriage return counts as empty, and "Alpha\r\n" yields "Alpha" without
// it. If no line is left, the name is the empty string.
TEST_F(EnemyActionsTest, RandomNamesComeFromTheNonEmptyLines) {
  struct Case {
    const char* name;
    std::optional<std::string> list;
    std::set<std::string> names;
  };
  const Case cases[] = {
      {"only empty lines", std::string("\n\r\n\n\r"), {""}},
      {"empty text", std::string(""), {""}},
      {"one name among blank lines", std::string("\r\n\r\nAlpha\r\n\n"), {"Alpha"}},
      {"two names", std::string("Alpha\nBravo"), {"Alpha", "Bravo"}}};
  Opponent o = Standing();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    o.ai->enemyNamesList = c.list;
    std::set<std::string> drawn;
    // With two names drawn evenly, the chance of missing one in 50 draws is negligible, so the set
    // can be compared for equality.
    for (int i = 0; i < 50; ++i) drawn.insert(o.ai->GetRandomName());
    EXPECT_EQ(drawn, c.names);
  }
  // A list that is present but has no names in it is not reported as missing.
  EXPECT_FALSE(log.Contains("no list of names"));
}

TEST_F(EnemyActionsTest, MissingNamesAreReportedAndTheNameStaysEmpty) {
  Opponent o = MakeEnemy(glm::vec3(1.0f, 0.0f, 0.0f));
  // Set before the first frame, because the name is picked when the opponent starts.
  o.ai->pickARandomName = true;
  Frames();
  EXPECT_EQ(o.ai->enemyName, "");
  EXPECT_EQ(log.Count("no list of names was found, please create 'EnemyNames.txt' that contains a "
                      "list of enemy names and put it in the 'Resources' folder."),
            1);
}

TEST_F(EnemyActionsTest, TheShippedNamesGiveEachOpponentARingName) {
  std::optional<std::string> text = eng::Resources::LoadText("EnemyNames");
  ASSERT_TRUE(text.has_value());
  std::set<std::string> names;
  std::string line;
  // A name is only stored when its line break is reached, so a last line without one would be
  // missing from the set, and drawing it would fail the final check.
  for (char ch : *text) {
    if (ch == '\n') {
      EXPECT_FALSE(line.empty()) << "no blank lines";
      names.insert(line);
      line.clear();
    } else {
      line += ch;
    }
  }
  EXPECT_GE(names.size(), 40u);
  Opponent o = MakeEnemy(glm::vec3(1.0f, 0.0f, 0.0f));
  o.ai->pickARandomName = true;
  o.ai->enemyNamesList = text;
  Frames();
  EXPECT_EQ(names.count(o.ai->enemyName), 1u) << o.ai->enemyName;
}

TEST_F(EnemyActionsTest, AMissingHitEffectIsReportedAndTheHitStillLands) {
  // Removed before the blow, so Hit looks for the effect and finds nothing; damage and reaction
  // must not depend on it.
  eng::Resources::Remove("HitEffect");
  Opponent o = Standing();
  o.ai->Hit(*Blow(2));
  EXPECT_EQ(o.health->CurrentHp, 98);
  EXPECT_EQ(o.state(), UNITSTATE::HIT);
  EXPECT_EQ(log.Count("no resource found with name: HitEffect"), 1);
}

// Calls the bridge directly, as the model's animations would, and checks that both calls get
// through to the opponent.
TEST_F(EnemyActionsTest, TheModelsFinishedAnimationsAndHitFramesReachTheOpponent) {
  Opponent o = Standing();
  o.ai->enemyState = UNITSTATE::DEFEND;
  o.bridge->Ready();
  EXPECT_EQ(o.state(), UNITSTATE::IDLE);
  // Any entry but the first, so a hit frame that ignored lastAttack and took the start of the list
  // would be caught.
  o.ai->lastAttack = o.ai->AttackList[1];
  // From x = 1 this faces the player at x = 0, so the tested box lies on the player's side.
  o.ai->currentDirection = DIRECTION::Right;
  o.bridge->Check4Hit();
  EXPECT_EQ(playerHits->hits, 1);
  EXPECT_EQ(playerHits->last, o.ai->AttackList[1].get());
}

// The model's local offset is handed to the root and set back to zero. Facing Right turns local +X
// into world -X, so an offset of 0.25 moves the unit by -0.25.
TEST_F(EnemyActionsTest, RootMotionOfTheModelMovesTheWholeUnitAlongItsFacing) {
  struct Case {
    DIRECTION facing;
    float movedX;
  };
  const Case cases[] = {{DIRECTION::Right, -0.25f}, {DIRECTION::Left, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.facing));
    Opponent o = Standing();
    o.rb->SetIsKinematic(true);
    o.animator->applyRootMotion = true;
    o.ai->currentDirection = c.facing;
    glm::vec3 before = o.position();
    o.model->transform().SetLocalPosition(glm::vec3(0.25f, 0.0f, 0.0f));
    o.ai->OnLateUpdate();
    EXPECT_NEAR(o.position().x - before.x, c.movedX, 1e-5f);
    EXPECT_EQ(o.model->transform().localPosition(), glm::vec3(0.0f));
    // A second call with the offset already used up must not move the unit again, or it would
    // drift every frame.
    o.ai->OnLateUpdate();
    EXPECT_NEAR(o.position().x - before.x, c.movedX, 1e-5f) << "no offset, no move";
    Remove(o);
  }
  // One line for each facing: the second calls, with a zero offset, do not log this text.
  EXPECT_EQ(log.Count("OffSet : (0.25, 0.00, 0.00)"), 2);
}

TEST_F(EnemyActionsTest, StartRandomizesTheTunedValuesWithinTheirRanges) {
  struct Field {
    const char* name;
    // A pointer to member lets one loop check all the fields on both the opponents and the
    // defaults.
    float game::EnemyActions::*field;
    float low, high;
  };
  const Field fields[] = {{"walkSpeed", &game::EnemyActions::walkSpeed, 0.8f, 1.2f},
                          {"walkBackwardSpeed", &game::EnemyActions::walkBackwardSpeed, 0.8f, 1.2f},
                          {"attackInterval", &game::EnemyActions::attackInterval, 0.7f, 1.5f},
                          {"KnockdownTimeout", &game::EnemyActions::KnockdownTimeout, 0.7f, 1.5f},
                          {"KnockdownUpForce", &game::EnemyActions::KnockdownUpForce, 0.8f, 1.2f},
                          {"KnockbackForce", &game::EnemyActions::KnockbackForce, 0.7f, 1.5f}};
  constexpr int kOpponents = 40;  // enough draws to reach near both ends of each range
  std::vector<Opponent> opponents;
  // Runs one past kOpponents, so there are 41 opponents and the one at index 40 is the
  // unrandomized control.
  for (int i = 0; i <= kOpponents; ++i) {
    opponents.push_back(MakeEnemy(glm::vec3(1.0f + i, 0.0f, 0.0f)));
    // Given the same nonzero value here and in the defaults, so the ratio below shows the random
    // factor alone.
    opponents.back().ai->KnockdownTimeout = 1.0f;
    opponents.back().ai->randomizeValues = i < kOpponents;  // the last keeps its values
  }
  // Stands outside the scene and keeps the starting values that the ratios are measured against.
  game::EnemyAI defaults;
  defaults.KnockdownTimeout = 1.0f;
  Frames();
  for (const Field& f : fields) {
    SCOPED_TRACE(f.name);
    // Both start outside every range, so the first ratio replaces them.
    float lowest = 10.0f, highest = 0.0f;
    for (int i = 0; i < kOpponents; ++i) {
      float ratio = opponents[i].ai->*f.field / defaults.*f.field;
      lowest = std::min(lowest, ratio);
      highest = std::max(highest, ratio);
    }
    EXPECT_GE(lowest, f.low);
    EXPECT_LE(highest, f.high);
    EXPECT_LT(highest - lowest, f.high - f.low);
    // For a range from 0.8 to 1.2 the ratios must span more than 0.2, which a single factor shared
    // by all opponents would not do.
    EXPECT_GT(highest - lowest, (f.high - f.low) * 0.5f) << "drawn anew for each opponent";
    EXPECT_EQ(opponents[kOpponents].ai->*f.field, defaults.*f.field);
  }
}

TEST_F(EnemyActionsTest, HitsAreIgnoredOutsideTheHitableStates) {
  const UNITSTATE states[] = {UNITSTATE::KNOCKDOWN, UNITSTATE::GROUNDHIT, UNITSTATE::DEATH};
  Opponent o = Standing();
  for (UNITSTATE s : states) {
    SCOPED_TRACE(static_cast<int>(s));
    o.ai->enemyState = s;
    o.ai->Hit(*Blow(2));
    EXPECT_EQ(o.state(), s);
    EXPECT_EQ(o.health->CurrentHp, 100);
  }
  // The inflictor is logged only for a blow that is taken, so its absence shows that the three
  // above were dropped early.
  EXPECT_FALSE(log.Contains("Inflictor PLayer : "));
  o.ai->enemyState = UNITSTATE::IDLE;
  o.ai->Hit(*Blow(2));
  // The same opponent takes the same blow once it is IDLE, which shows that the state alone made
  // the difference.
  EXPECT_EQ(log.Count("Inflictor PLayer : Attacker"), 1);
  EXPECT_EQ(log.Count("Defence : False"), 1);
}

}  // namespace
