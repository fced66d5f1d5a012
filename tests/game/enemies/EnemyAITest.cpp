/*
 * Runs opponents against the fixture's player and checks how they are dealt tactics, keep their
 * distance, attack, take hits and die. Wave starts several together; EnemyManager's static list
 * holds them in start order, and that order decides who engages. The list outlives its opponents,
 * so tests that loop over cases empty it between them. Hits, deaths and re-dealt tactics show at
 * once, while movement, decisions and animation need frames to pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyWaveSystem.h"

namespace {

using game::EnemyManager;
using game::ENEMYTACTIC;
using game::RANGE;
using game::UNITSTATE;
using game_testing::Opponent;
using Tactics = std::vector<ENEMYTACTIC>;

constexpr ENEMYTACTIC E = ENEMYTACTIC::ENGAGE;
constexpr ENEMYTACTIC M = ENEMYTACTIC::KEEPMEDIUMDISTANCE;
constexpr ENEMYTACTIC F = ENEMYTACTIC::KEEPFARDISTANCE;

class EnemyAITest : public game_testing::EnemyFixture {
 protected:
  // n fighting opponents to +X of the player, one unit apart in X and two in
  // depth, started together and dealt their tactics as a wave start does.
  std::vector<Opponent> Wave(int n, float firstX = 4.0f) {
    std::vector<Opponent> out;
    for (int i = 0; i < n; ++i) {
      // Depth is centred on zero: for n = 5 the z values are -4, -2, 0, 2 and 4, while x runs from
      // firstX to firstX + 4.
      out.push_back(MakeEnemy(glm::vec3(firstX + i, 0.0f, 2.0f * i - (n - 1)), true));
      // With 100 health a Blow of 1 leaves an opponent alive, and SubstractHealth(100) kills it
      // exactly.
      out.back().health->MaxHp = out.back().health->CurrentHp = 100;
    }
    // The opponents join the list as they start, so the tactics can be dealt only after this
    // frame.
    Frames();
    EnemyManager::SetEnemyTactics();
    return out;
  }
  static Tactics TacticsOf(const std::vector<Opponent>& wave) {
    Tactics out;
    for (const Opponent& o : wave) out.push_back(o.ai->enemyTactic);
    return out;
  }
  void Clear(std::vector<Opponent>& wave) {
    for (Opponent& o : wave) eng::Destroy(o.root);
    Frames();
    // Left in place, the old entries would count as the first started and take the next wave's
    // places among the attackers.
    EnemyManager::enemyList.clear();
  }
  std::shared_ptr<game::DamageObject> Blow(int damage = 1) {
    auto d = Attack("Attack1", damage);
    d->inflictor = attacker;
    return d;
  }
};

TEST_F(EnemyAITest, TheFirstStartedEngageUpToTheCapTheOthersKeepAMediumDistance) {
  struct Case {
    const char* name;
    int waveCap;  // 0: the scene has no wave sequencer
    Tactics tactics;
  };
  const Case cases[] = {{"no wave sequencer", 0, {E, E, E, M, M}},
                        {"the sequencer's cap", 2, {E, E, M, M, M}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SceneObject* waves = nullptr;
    // The sequencer has to exist before Wave deals the tactics, or its cap would not count.
    // Without one the cap falls back to 3.
    if (c.waveCap > 0) {
      waves = Create("EnemyWaveSystem");
      waves->AddComponent<game::EnemyWaveSystem>()->MaxAttackers = c.waveCap;
    }
    std::vector<Opponent> wave = Wave(5);
    EXPECT_EQ(TacticsOf(wave), c.tactics);
    EXPECT_EQ(EnemyManager::MaxEnemyAttacking(), c.waveCap > 0 ? c.waveCap : 3);
    Clear(wave);
    if (waves) eng::Destroy(waves);
    Frames();
  }
}

TEST_F(EnemyAITest, FiveOpponentsThreeCloseInAndTwoStandThreeUnitsOff) {
  std::vector<Opponent> wave = Wave(5, 5.0f);
  StepSeconds(8.0, kFrame);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const Opponent& o = wave[i];
    // The index is the start order: 0 to 2 are within the cap of 3 and engage, while 3 and 4 keep
    // a medium distance.
    if (i < 3) {
      EXPECT_LT(o.ai->distance, 2.0f) << "an attacker closes in";
    } else {
      // The state stays WALK even while the opponent stands still inside its margin, so standing
      // is checked by velocity.
      EXPECT_EQ(o.state(), UNITSTATE::WALK);
      EXPECT_GE(o.ai->distance, 2.0f - 0.1f) << "never closer than the margin allows";
      EXPECT_LE(o.ai->distance, 3.0f + 0.1f);
      EXPECT_NEAR(glm::length(glm::vec2(o.rb->velocity().x, o.rb->velocity().z)), 0.0f, 1e-3f)
          << "stands inside the margin";
    }
  }
  EXPECT_GT(playerHits->hits, 0);
}

TEST_F(EnemyAITest, ADeathReDealsTheSurvivorsInStartOrder) {
  struct Case {
    int dies;
    Tactics survivors;
  };
  // When 0 or 1 dies, number 3 moves up to be the third attacker. When 3 dies, a keeper is lost
  // and the attackers stay as they were.
  const Case cases[] = {{0, {E, E, E, M}}, {3, {E, E, E, M}}, {1, {E, E, E, M}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dies);
    std::vector<Opponent> wave = Wave(5);
    wave[c.dies].health->SubstractHealth(100);
    // Checked without a frame in between: the death itself takes the opponent off the list and
    // deals the tactics again.
    EXPECT_EQ(EnemyManager::enemyList.size(), 4u);
    std::vector<Opponent> rest;
    for (int i = 0; i < 5; ++i) {
      if (i != c.dies) rest.push_back(wave[i]);
    }
    EXPECT_EQ(TacticsOf(rest), c.survivors);
    Clear(wave);
  }
}

TEST_F(EnemyAITest, AHitKeeperEngagesAndTheFirstOtherStepsBack) {
  struct Case {
    const char* name;
    ENEMYTACTIC forced;  // given to all before the hit; ENGAGE keeps the dealt ones
    int hit;
    Tactics after;
  };
  // In the first row 4 is hit and engages, and 0, the first other in start order, drops to medium.
  // In the second row 0 is hit, so the first other is 1, which goes to medium although it was far.
  // Hitting one that already engages changes nothing.
  const Case cases[] = {{"dealt tactics, a keeper is hit", E, 4, {M, E, E, M, E}},
                        {"all far, the first is hit", F, 0, {E, M, F, F, F}},
                        {"an attacker is hit", E, 1, {E, E, E, M, M}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Opponent> wave = Wave(5);
    if (c.forced != E) EnemyManager::ForceEnemyTactic(c.forced);
    wave[c.hit].ai->Hit(*Blow());
    EXPECT_EQ(wave[c.hit].state(), UNITSTATE::HIT);
    EXPECT_EQ(TacticsOf(wave), c.after);
    Clear(wave);
  }
}

TEST_F(EnemyAITest, DistanceBandsByXThenDepth) {
  struct Case {
    glm::vec3 offset;  // of the player from the opponent
    RANGE range;
  };
  // Signs do not matter, and a depth of exactly 1.0 is already outside attack range while 0.99 is
  // inside. An offset of 3.5 is mid range along X alone but far range with the same depth added.
  const Case cases[] = {
      {{1.0f, 0.0f, 1.5f}, RANGE::CLOSERANGE},     {{1.0f, 0.0f, 0.5f}, RANGE::ATTACKRANGE},
      {{-1.4f, 0.0f, -0.99f}, RANGE::ATTACKRANGE}, {{1.0f, 0.0f, 1.0f}, RANGE::CLOSERANGE},
      {{2.9f, 0.0f, 0.0f}, RANGE::CLOSERANGE},     {{3.5f, 0.0f, 0.0f}, RANGE::MIDRANGE},
      {{3.5f, 0.0f, 3.5f}, RANGE::FARRANGE},       {{-5.0f, 0.0f, 0.0f}, RANGE::FARRANGE}};
  Opponent o = MakeEnemy(glm::vec3(0.0f, 0.0f, 5.0f));
  Frames();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.z);
    player->transform().SetPosition(o.position() + c.offset);
    EXPECT_EQ(o.ai->GetDistanceToTarget(), c.range);
    // The stored distance is the full length, not the X part the bands start from: (1, 0, 1.5)
    // gives about 1.80.
    EXPECT_FLOAT_EQ(o.ai->distance, glm::length(c.offset));
  }
  // Without a target the answer is the farthest band, so the call is allowed with none set.
  o.ai->target = nullptr;
  EXPECT_EQ(o.ai->GetDistanceToTarget(), RANGE::FARRANGE);
}

TEST_F(EnemyAITest, EachTacticKeepsItsOwnDistance) {
  struct Case {
    ENEMYTACTIC tactic;
    float toward;  // sign of the requested X velocity, toward the player at -X: -1
  };
  // 2.5 off: past close range, inside the medium margin, too near for far range.
  const Case cases[] = {{E, -1.0f},
                        {ENEMYTACTIC::KEEPCLOSEDISTANCE, -1.0f},
                        {M, 0.0f},
                        {F, 1.0f},
                        {ENEMYTACTIC::STANDSTILL, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(game::ToString(c.tactic));
    Opponent o = MakeEnemy(glm::vec3(2.5f, 0.0f, 0.0f), true);
    Frames(2);  // spotted
    o.ai->enemyTactic = c.tactic;
    Frames();
    const float vx = o.ai->fixedVelocity.x;
    // Reduces the velocity to its sign, taking anything within 0.1 of zero as standing still.
    EXPECT_EQ(vx > 0.1f ? 1.0f : vx < -0.1f ? -1.0f : 0.0f, c.toward) << vx;
    eng::Destroy(o.root);
    Frames();
    EnemyManager::enemyList.clear();
  }
}

TEST_F(EnemyAITest, TooDeepToHitItWalksInsteadOfAttacking) {
  // Near enough in X at 1.0, but a depth of 1.5 is beyond the limit for attack range.
  Opponent o = MakeEnemy(glm::vec3(1.0f, 0.0f, 1.5f), true);
  Frames(3);  // spotted, then deciding
  EXPECT_EQ(o.ai->range, RANGE::CLOSERANGE);
  EXPECT_EQ(o.state(), UNITSTATE::WALK);
  EXPECT_EQ(playerHits->hits, 0);
}

TEST_F(EnemyAITest, AttacksWaitTheIntervalSinceTheLastAttackOrReceivedHit) {
  Opponent o = MakeEnemy(glm::vec3(1.0f, 0.0f, 0.0f), true);
  o.ai->attackInterval = 1.2f;
  std::vector<double> starts;
  UNITSTATE before = o.state();
  // Notes the time of each change into ATTACK. before is kept between calls, so an attack still
  // running when one call ends is not counted again by the next. The half frame taken off keeps
  // rounding from adding a step.
  auto run = [&](double until) {
    while (eng::Time::time < until - kFrame * 0.5) {
      Frames();
      if (o.state() == UNITSTATE::ATTACK && before != UNITSTATE::ATTACK) {
        starts.push_back(eng::Time::time);
      }
      before = o.state();
    }
  };
  run(4.0);
  // Attacks fall at about 1.2, 2.4 and 3.6 s; the fourth would come at 4.8, after the run ends at
  // 4.0.
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[0], 1.2, 0.03) << "counted from the last attack, none yet";
  EXPECT_NEAR(starts[1] - starts[0], 1.2, 0.03);
  EXPECT_NEAR(starts[2] - starts[1], 1.2, 0.03);
  // A hit 0.8 s after the last attack puts the next one off by a whole interval.
  run(starts[2] + 0.8);
  EXPECT_EQ(o.state(), UNITSTATE::IDLE) << "stands between attacks";
  double hitAt = eng::Time::time;
  o.ai->Hit(*Blow());
  // The hit lands at about 4.4 s, so the next attack moves from 4.8 to 5.6. The run ends at 6.4,
  // before another at 6.8, so exactly one is added.
  run(hitAt + 2.0);
  ASSERT_EQ(starts.size(), 4u);
  EXPECT_NEAR(starts[3] - hitAt, 1.2, 0.03);
}

TEST_F(EnemyAITest, OpponentsStartedTogetherSpreadSymmetricallyInDepth) {
  struct Case {
    int n;
    std::vector<float> spreads;  // in capsule radii
  };
  // The upper limit is 1.3 units of depth, given in radii because the check below multiplies by
  // kRadius again.
  const float cap = (1.4f - 0.1f) / kRadius;
  // The offsets are 4 radii apart around the middle, (i - 2) * 4 for five. The last would be 8 and
  // is held to the cap, while the first stays at -8.
  const Case cases[] = {
      {1, {0.0f}}, {3, {-4.0f, 0.0f, 4.0f}}, {5, {-8.0f, -4.0f, 0.0f, 4.0f, cap}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    std::vector<Opponent> wave = Wave(c.n);
    // ZSpread first holds the plain start index; the centred offset replaces it within the next
    // 0.12 s.
    for (int i = 0; i < c.n; ++i) EXPECT_FLOAT_EQ(wave[i].ai->ZSpread, static_cast<float>(i));
    RunTo(eng::Time::time + 0.12);
    for (int i = 0; i < c.n; ++i) {
      EXPECT_NEAR(wave[i].ai->ZSpread, c.spreads[i] * kRadius, 1e-5f) << i;
    }
    Clear(wave);
  }
}

TEST_F(EnemyAITest, AfterThePlayersDeathAllIdleAndTheRegistryIsEmpty) {
  std::vector<Opponent> wave = Wave(3);
  StepSeconds(1.0, kFrame);
  EXPECT_EQ(wave[0].state(), UNITSTATE::WALK);
  EnemyManager::PlayerHasDied();
  EXPECT_TRUE(EnemyManager::enemyList.empty());
  Frames(2);
  for (const Opponent& o : wave) {
    EXPECT_FALSE(o.ai->enableAI);
    EXPECT_EQ(o.state(), UNITSTATE::IDLE);
    EXPECT_EQ(o.animState(), "Idle");
  }
  Opponent late = MakeEnemy(glm::vec3(8.0f, 0.0f, 0.0f), true);
  Frames();
  ASSERT_EQ(EnemyManager::enemyList.size(), 1u);
  EXPECT_EQ(EnemyManager::enemyList[0].get(), late.root);
  // The list was emptied, so the newcomer counts from 0 again although three older opponents still
  // stand in the scene.
  EXPECT_FLOAT_EQ(late.ai->ZSpread, 0.0f);
}

// Held (switched off, as a tag partner holds it) and knocked down, it is
// thrown, lands, lies and gets up before it is held idle; held again while
// it stands, it is put back to idle at once.
TEST_F(EnemyAITest, SwitchedOffWhileDownItGetsUpFirstThenIdles) {
  Opponent o = MakeEnemy(glm::vec3(1.0f, 0.0f, 0.0f), true);
  o.health->MaxHp = o.health->CurrentHp = 100;
  o.ai->KnockdownTimeout = 0.5f;
  o.ai->standUpTime = 0.6f;
  Frames(5);
  o.ai->enableAI = false;
  Frames();
  ASSERT_EQ(o.state(), UNITSTATE::IDLE);
  auto d = Blow();
  d->knockDown = true;
  o.ai->Hit(*d);
  float topSpeedX = 0.0f;
  // Starts with the state the hit sets at once, then adds only changes, so the comparison fixes
  // the order and shows that no state comes back.
  std::vector<UNITSTATE> states{o.state()};
  for (int i = 0; i < 300; ++i) {
    Frames();
    topSpeedX = std::max(topSpeedX, o.rb->velocity().x);
    if (states.back() != o.state()) states.push_back(o.state());
  }
  const std::vector<UNITSTATE> expected = {UNITSTATE::KNOCKDOWN, UNITSTATE::KNOCKDOWNGROUNDED,
                                           UNITSTATE::STANDUP, UNITSTATE::IDLE};
  EXPECT_EQ(states, expected);
  EXPECT_GT(topSpeedX, 3.0f) << "thrown away from the attacker";
  EXPECT_GT(o.position().x, 1.5f);
  // The routine itself must be over, not just the state: one still running could change the state
  // again later.
  EXPECT_FALSE(o.ai->IsRoutineRunning("KnockDownSequence"));
  EXPECT_EQ(o.animState(), "Idle");

  o.ai->enableAI = true;
  Frames(3);
  ASSERT_EQ(o.state(), UNITSTATE::WALK);
  o.ai->enableAI = false;
  Frames();
  EXPECT_EQ(o.state(), UNITSTATE::IDLE) << "standing, it is held at once";
}

TEST_F(EnemyAITest, TheTargetIsSpottedWithinSightAndDecisionsBeginTheFrameAfter) {
  Opponent o = MakeEnemy(glm::vec3(12.0f, 0.0f, 0.0f), true);
  Frames(10);
  EXPECT_FALSE(o.ai->targetSpotted);
  EXPECT_EQ(o.state(), UNITSTATE::IDLE);
  // Shortens the distance from 12 to 9.5, which is within sight.
  player->transform().SetPosition(glm::vec3(2.5f, 0.0f, 0.0f));
  Frames();
  EXPECT_TRUE(o.ai->targetSpotted);
  EXPECT_EQ(o.state(), UNITSTATE::IDLE);
  Frames();
  EXPECT_EQ(o.state(), UNITSTATE::WALK);
}

TEST_F(EnemyAITest, DeathRaisesTheUnitDestroyedEventOnceAndLeavesTheFight) {
  int destroyed = 0;
  eng::SceneObject* reported = nullptr;
  game::EnemyActions::OnUnitDestroy.Subscribe([&](eng::SceneObject* unit) {
    ++destroyed;
    reported = unit;
  });
  std::vector<Opponent> wave = Wave(2);
  Opponent& o = wave[0];
  // Tells when the body is destroyed, which o.root as a raw pointer cannot.
  eng::Ref<eng::SceneObject> root = o.root;
  o.health->SubstractHealth(100);
  o.health->SubstractHealth(5);  // health at 0 sends "Death" again
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(reported, o.root);
  EXPECT_TRUE(o.ai->isDead);
  EXPECT_FALSE(o.ai->enableAI);
  // DEATH holds only until the next frame step, so it has to be read before Frames(); the Death
  // animation stays on after that.
  EXPECT_EQ(o.state(), UNITSTATE::DEATH);
  EXPECT_EQ(o.root->layer, eng::LayerMask::NameToLayer("Default"));
  EXPECT_EQ(EnemyManager::enemyList.size(), 1u);
  Frames();
  EXPECT_EQ(Played("EnemyDeath"), 1);
  EXPECT_EQ(o.animState(), "Death");
  EXPECT_EQ(o.state(), UNITSTATE::IDLE) << "the frame step keeps a dead opponent idle";
  // The two steps bracket the removal: the body is still there after 1.9 s and gone 0.2 s later.
  StepSeconds(1.9, kFrame);
  EXPECT_TRUE(root);
  StepSeconds(0.2, kFrame);
  EXPECT_FALSE(root) << "a body without renderers goes right after the delay";
}

TEST_F(EnemyAITest, AccessorsTellWhoItIsAndWhatItDoes) {
  std::vector<Opponent> wave = Wave(4);
  wave[0].ai->enemyName = "Moose Mahoney";
  // The first of four stands at (4, 0, -3), so the player is 1 away in X and 1.5 in depth: close
  // range, too deep to attack.
  player->transform().SetPosition(glm::vec3(3.0f, 0.0f, -1.5f));
  Frames();
  EXPECT_EQ(wave[0].ai->displayName(), "Moose Mahoney");
  EXPECT_STREQ(wave[0].ai->tacticName(), "ENGAGE");
  EXPECT_STREQ(wave[0].ai->rangeName(), "CLOSERANGE");
  EXPECT_TRUE(wave[0].ai->isEngaged());
  // Number 3 is the fourth started, one beyond the cap of 3 that applies without a sequencer.
  EXPECT_STREQ(wave[3].ai->tacticName(), "KEEPMEDIUMDISTANCE");
  EXPECT_FALSE(wave[3].ai->isEngaged());
  wave[1].health->SubstractHealth(100);
  EXPECT_FALSE(wave[1].ai->isEngaged()) << "the dead engage no one";
}

}  // namespace
