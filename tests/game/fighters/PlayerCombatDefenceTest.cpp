/*
 * Checks how the player takes blows: hit reactions, blocking, knock-downs and death, along with
 * the timing and direction of each. Player() puts a fighter on the floor with a known facing, and
 * Blow makes a damage record whose inflictor stands at a given x. Most tests pass that record
 * straight to Hit and then step the game to see state, health, velocity and counters change. The
 * side of the attacker decides the direction of pushes and whether a block holds, so the sign of x
 * matters throughout. Tests that loop measure from the current time, because the clock runs on
 * from case to case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/enemies/EnemyManager.h"
#include "game/fighters/FighterFixture.h"
#include "game/match/CheatPartner.h"
#include "game/match/Gameplayscript.h"
#include "game/presentation/UIFader.h"
#include "game/presentation/UIManager.h"
#include "game/state/GameConstants.h"

namespace {

using game::DIRECTION;
using game::INPUTACTION;
using game::UNITSTATE;
using game_testing::Fighter;

class PlayerCombatDefenceTest : public game_testing::FighterFixture {
 protected:
  void SetUp() override {
    FighterFixture::SetUp();
    frameTime = 1.0f / 64.0f;  // exact game times: 64 frames make one second
    Floor();
  }
  // A player at the origin facing `facing`, ready at game time 1.
  Fighter Player(DIRECTION facing = DIRECTION::Right, bool invulnerableDuringJump = false) {
    Fighter f = MakePlayer();
    f.combat->invulnerableDuringJump = invulnerableDuringJump;
    Frames();
    // The facing is held in three places: the movement, the combat component and the yaw of the
    // body. All three are set so that a test starts with them in agreement.
    f.movement->SetDirection(facing);
    f.combat->currentDirection = facing;
    f.combat->TurnToDir(facing);
    Frames(10);  // settled on the floor
    RunTo(1.0);
    return f;
  }
  // An enemy at x whose blow is `blow`.
  std::shared_ptr<game::DamageObject> Blow(float x, int damage = 10) {
    // The enemy is a bare object: its position gives the side the blow comes from, and its name
    // appears in the log.
    eng::SceneObject* enemy = Create("Enemy");
    enemy->transform().SetPosition(glm::vec3(x, 0.0f, 0.0f));
    auto d = Record("EnemyPunch", damage);
    d->inflictor = enemy;
    return d;
  }
  void HoldDefend(Fighter& f, bool hold) {
    game::InputManager::OnDefendButtonPress(hold);
    Frames(2);
    // Confirms that the state has really changed, so that a later failure is not the fault of a
    // block that was not up. The assert leaves just this helper.
    ASSERT_EQ(f.currentState(), hold ? UNITSTATE::DEFEND : UNITSTATE::IDLE);
  }
};

TEST_F(PlayerCombatDefenceTest, HitsHalfASecondApartKnockDownOnTheThird) {
  Fighter f = Player();
  auto blow = Blow(-1.0f);
  const UNITSTATE expected[] = {UNITSTATE::HIT, UNITSTATE::HIT, UNITSTATE::KNOCKDOWN};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The blows fall at 1.0, 1.5 and 2.0 s.
    RunTo(1.0 + 0.5 * i);
    f.combat->Hit(*blow);
    EXPECT_EQ(f.currentState(), expected[i]);
    // The count goes 1, 2 and then back to 0, because the knock-down ends the series. The third
    // blow still costs its 10 points, leaving 70.
    EXPECT_EQ(f.combat->hitKnockDownCount, i < 2 ? i + 1 : 0);
    EXPECT_EQ(f.health->CurrentHp, 100 - 10 * (i + 1));
  }
}

TEST_F(PlayerCombatDefenceTest, AHitTwoSecondsOrMoreAfterTheLastStartsANewSeries) {
  struct Case {
    double gap;
    int count;
  };
  // A gap of exactly 2.0 s already begins a new series. The case can sit right on the limit
  // because frames of 1/64 s add up without rounding.
  const Case cases[] = {{1.5, 2}, {2.0, 1}, {2.5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    Fighter f = Player();
    const double t0 = eng::Time::time;
    auto blow = Blow(-1.0f);
    f.combat->Hit(*blow);
    RunTo(t0 + c.gap);
    f.combat->Hit(*blow);
    EXPECT_EQ(f.combat->hitKnockDownCount, c.count);
    EXPECT_EQ(f.currentState(), UNITSTATE::HIT);
    eng::Destroy(f.root);
    Frames();
  }
}

TEST_F(PlayerCombatDefenceTest, ASecondHitWithinTheThresholdIsIgnoredCompletely) {
  Fighter f = Player();
  auto blow = Blow(-1.0f);
  f.combat->Hit(*blow);
  // 0.15 s after the first hit, which is inside the threshold.
  RunTo(1.15);
  auto other = Blow(1.0f);
  // A name of its own tells this attacker apart from the first one in the log.
  other->inflictor->name = "Partner";
  f.combat->Hit(*other);
  EXPECT_EQ(f.health->CurrentHp, 90);
  EXPECT_EQ(f.combat->hitKnockDownCount, 1);
  EXPECT_FLOAT_EQ(f.combat->LastHitTime, 1.0f);
  EXPECT_TRUE(f.combat->IsInvoking("Ready")) << "the first hit's recovery still runs";
  EXPECT_EQ(game::CheatPartner::inflictorOfPlayer.get(), other->inflictor.get())
      << "every hit names its inflictor";
  EXPECT_EQ(log.Count("In Hit damage : Partner"), 1);
  // A hit reaction takes about 0.4 s, so the first ends near 1.4 s. Had the second hit restarted
  // it, the player would still be in HIT until about 1.55 s.
  RunTo(1.45);
  EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
}

TEST_F(PlayerCombatDefenceTest, DefendingFollowsTheHeldButtonOnTheGround) {
  // Starts facing Left, so the check below shows that raising the block has kept the facing.
  Fighter f = Player(DIRECTION::Left);
  HoldDefend(f, true);
  EXPECT_TRUE(f.animator->GetBool("Defend"));
  EXPECT_EQ(f.combat->currentDirection, DIRECTION::Left) << "taken from the body's yaw";
  HoldDefend(f, false);
  EXPECT_FALSE(f.animator->GetBool("Defend"));
}

TEST_F(PlayerCombatDefenceTest, AHitReactionStaggersAwayFromTheAttackerAndRecovers) {
  for (float attackerX : {-1.0f, 1.0f}) {
    SCOPED_TRACE(attackerX);
    Fighter f = Player(DIRECTION::Right);
    const double t0 = eng::Time::time;
    f.combat->Hit(*Blow(attackerX));
    EXPECT_EQ(f.currentState(), UNITSTATE::HIT);
    Frames();
    // Either of two reactions may be played, so the test accepts both.
    EXPECT_TRUE(f.animState() == "Hit1" || f.animState() == "Hit2") << f.animState();
    // The push does not have to show in the velocity right away, so up to three frames are allowed
    // for it.
    for (int i = 0; i < 3 && f.rb->velocity().x == 0.0f; ++i) Frames();
    // The player is pushed away from the attacker: one at -1 gives +1.5, one at +1 gives -1.5.
    EXPECT_NEAR(f.rb->velocity().x, attackerX < 0.0f ? 1.5f : -1.5f, 1e-3f);
    // The two checks at 0.38 and 0.42 s enclose the end of the reaction.
    RunTo(t0 + 0.38);
    EXPECT_EQ(f.currentState(), UNITSTATE::HIT);
    RunTo(t0 + 0.42);
    EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
    eng::Destroy(f.root);
    Frames();
  }
}

TEST_F(PlayerCombatDefenceTest, DefendingFacesTheWayTheBodyLooksUnlessItMayTurn) {
  struct Case {
    float yaw;
    bool mayTurn;
    DIRECTION facing;
  };
  // The player starts out facing Left, so each Right in the table must come from the yaw. The
  // change from Left to Right lies between 256.4 and 257 degrees, and 90 still counts as Right.
  // When turning is allowed the yaw is not used, so the last case stays Left although the body
  // looks Right.
  const Case cases[] = {{0.0f, false, DIRECTION::Right},   {179.6f, false, DIRECTION::Left},
                        {180.0f, false, DIRECTION::Left},  {256.4f, false, DIRECTION::Left},
                        {257.0f, false, DIRECTION::Right}, {90.0f, false, DIRECTION::Right},
                        {0.0f, true, DIRECTION::Left}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.yaw << (c.mayTurn ? " may turn" : ""));
    Fighter f = Player(DIRECTION::Left);
    f.combat->canTurnWhileDefending = c.mayTurn;
    f.root->transform().SetEulerAngles(glm::vec3(0.0f, c.yaw, 0.0f));
    f.combat->Defend(true);
    EXPECT_EQ(f.combat->currentDirection, c.facing);
    EXPECT_EQ(f.currentState(), UNITSTATE::DEFEND);
    // The body is turned fully to the chosen side, even from a slanted yaw such as 257.
    EXPECT_NEAR(f.root->transform().forward().z, -static_cast<float>(c.facing), 1e-4f);
    eng::Destroy(f.root);
    Frames();
  }
}

TEST_F(PlayerCombatDefenceTest, ABlockFacingTheAttackerPushesBackWithoutDamage) {
  struct Case {
    const char* what;
    float attackerX;
    bool overrideDefence;
    bool fromBehindToo;
    bool blocked;
  };
  // The player faces Right, so the attacker at -1 is in front and the one at +1 behind.
  // DefenceOverride beats a block that would otherwise hold.
  const Case cases[] = {
      {"facing", -1.0f, false, false, true},
      {"from behind", 1.0f, false, false, false},
      {"from behind, blocking all round", 1.0f, false, true, true},
      {"unblockable", -1.0f, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fighter f = Player(DIRECTION::Right);
    f.combat->blockAttacksFromBehind = c.fromBehindToo;
    HoldDefend(f, true);
    auto blow = Blow(c.attackerX);
    blow->DefenceOverride = c.overrideDefence;
    // Taken before the blow, because a blocked one must not change the time that the threshold and
    // the series depend on.
    float lastHit = f.combat->LastHitTime;
    f.combat->Hit(*blow);
    if (c.blocked) {
      EXPECT_EQ(f.health->CurrentHp, 100);
      EXPECT_EQ(f.currentState(), UNITSTATE::DEFEND);
      EXPECT_EQ(f.combat->hitKnockDownCount, 0);
      EXPECT_FLOAT_EQ(f.combat->LastHitTime, lastHit);
      EXPECT_TRUE(f.animator->GetBool("Defend"));
      // Pushed away from the attacker, 1.5 at first.
      float away = c.attackerX < 0.0f ? 1.0f : -1.0f;
      for (int i = 0; i < 3 && f.rb->velocity().x == 0.0f; ++i) Frames();
      EXPECT_NEAR(f.rb->velocity().x, 1.5f * away, 1e-3f);
    } else {
      EXPECT_EQ(f.health->CurrentHp, 90);
      EXPECT_EQ(f.currentState(), UNITSTATE::HIT);
      // A blow that gets through also takes the block down, although the button is still held.
      EXPECT_FALSE(f.animator->GetBool("Defend"));
    }
    // Released before the next case, so that its player begins with the button up.
    game::InputManager::OnDefendButtonPress(false);
    eng::Destroy(f.root);
    Frames();
  }
}

// The push of a blocked blow moves the defender back while the block is
// held, then the defender stands still again, still blocking.
TEST_F(PlayerCombatDefenceTest, ABlockedBlowPushesTheDefenderBackWhileItHoldsTheBlock) {
  for (DIRECTION facing : {DIRECTION::Right, DIRECTION::Left}) {
    SCOPED_TRACE(static_cast<int>(facing));
    Fighter f = Player(facing);
    HoldDefend(f, true);
    const float x0 = f.root->transform().position().x;
    // -1 for Right and +1 for Left, the side on which the attacker is placed. It also turns the
    // measured distance so that a step away from the attacker is positive for both facings.
    const float toAttacker = static_cast<float>(facing);
    f.combat->Hit(*Blow(x0 + toAttacker));
    RunTo(eng::Time::time + 0.3);
    const float back = (x0 - f.root->transform().position().x) * toAttacker;
    // 1.5 at first, eased off over the push's seven steps: a step back of a hand's width.
    EXPECT_GT(back, 0.05f);
    EXPECT_LT(back, 0.25f);
    EXPECT_EQ(f.currentState(), UNITSTATE::DEFEND);
    EXPECT_NEAR(f.rb->velocity().x, 0.0f, 1e-4f) << "the push is over";
    const float after = f.root->transform().position().x;
    // Waits on with the block still held, so that any leftover velocity would add up to a visible
    // drift.
    RunTo(eng::Time::time + 0.5);
    EXPECT_NEAR(f.root->transform().position().x, after, 1e-4f) << "no drift while blocking";
    game::InputManager::OnDefendButtonPress(false);
    eng::Destroy(f.root);
    Frames();
  }
}

TEST_F(PlayerCombatDefenceTest, AHitWhileJumpingKnocksDownUnlessJumpsAreSafe) {
  for (bool safe : {false, true}) {
    SCOPED_TRACE(safe ? "invulnerable during jumps" : "hitable during jumps");
    Fighter f = Player(DIRECTION::Right, safe);
    game::InputManager::CombatInputEvent(INPUTACTION::JUMP);
    for (int i = 0; i < 30 && f.movement->isGrounded; ++i) Frames();
    // The state turns to JUMPING a little after the feet leave the ground, and the blow has to
    // meet that state.
    Frames(3);
    ASSERT_EQ(f.currentState(), UNITSTATE::JUMPING);
    // This blow has no knockDown flag and is the first of its series, so being in the air is what
    // turns it into a knock-down.
    f.combat->Hit(*Blow(-1.0f));
    EXPECT_EQ(f.currentState(), safe ? UNITSTATE::JUMPING : UNITSTATE::KNOCKDOWN);
    EXPECT_EQ(f.health->CurrentHp, safe ? 100 : 90);
    eng::Destroy(f.root);
    Frames();
  }
}

TEST_F(PlayerCombatDefenceTest, KnockedDownFromLowerXThePlayerTurnsRightAndFliesTowardPlusX) {
  Fighter f = Player(DIRECTION::Left);
  auto blow = Blow(-1.0f);
  blow->knockDown = true;
  f.combat->Hit(*blow);
  EXPECT_EQ(f.currentState(), UNITSTATE::KNOCKDOWN);
  // Turn and throw may come some frames after the state changes, so the test waits for the first
  // sideways speed, at most six frames.
  for (int i = 0; i < 6 && f.rb->velocity().x == 0.0f; ++i) Frames();
  // The player turns to face the attacker at -1 and is thrown the other way, so Right goes
  // together with a flight toward +X.
  EXPECT_EQ(f.combat->currentDirection, DIRECTION::Right);
  EXPECT_EQ(f.movement->currentDirection, DIRECTION::Right);
  EXPECT_NEAR(f.rb->velocity().x, 4.0f, 1e-3f);
  EXPECT_GT(f.rb->velocity().y, 0.0f);
  EXPECT_EQ(f.animState(), "KnockDown_Up");
  // Down, slide, lie (KnockdownTimeout 0), stand up for 0.8 s, idle.
  for (int i = 0; i < 300 && f.currentState() != UNITSTATE::STANDUP; ++i) Frames();
  ASSERT_EQ(f.currentState(), UNITSTATE::STANDUP);
  // The slide must be over before the player stands up, or the standing player would glide on.
  EXPECT_NEAR(f.rb->velocity().x, 0.0f, 1e-3f);
  EXPECT_GT(f.root->transform().position().x, 0.5f);
  Frames();
  EXPECT_EQ(f.animState(), "StandUp");
  double stoodUp = eng::Time::time;
  RunTo(stoodUp + 0.75);
  EXPECT_EQ(f.currentState(), UNITSTATE::STANDUP);
  RunTo(stoodUp + 0.85);
  EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
}

// A blow that nobody threw (a hazard's) has no side to come from: the player
// faces Right (toward -X), as if struck from -X, and is thrown toward +X.
TEST_F(PlayerCombatDefenceTest,
       KnockedDownWithoutAnAttackerThePlayerFacesRightAndFliesTowardPlusX) {
  Fighter f = Player(DIRECTION::Left);
  auto blow = Blow(1.0f);
  // An attacker at +1 would make the player face Left. With the inflictor removed that position
  // has no effect, so the Right below comes from the rule for blows without an attacker.
  blow->inflictor = nullptr;
  blow->knockDown = true;
  f.combat->Hit(*blow);
  for (int i = 0; i < 6 && f.rb->velocity().x == 0.0f; ++i) Frames();
  EXPECT_EQ(f.combat->currentDirection, DIRECTION::Right);
  EXPECT_EQ(f.movement->currentDirection, DIRECTION::Right);
  EXPECT_NEAR(f.rb->velocity().x, 4.0f, 1e-3f);
  EXPECT_GT(f.rb->velocity().y, 0.0f);
}

TEST_F(PlayerCombatDefenceTest, ALethalHitEndsTheMatchAndShowsGameOverAbout3Point3SecondsLater) {
  engine->BeginBuild();
  eng::SceneObject* uiRoot = Create("UI");
  auto* ui = uiRoot->AddComponent<game::UIManager>();
  eng::SceneObject* gameOver = Create("GameOverScreen", uiRoot);
  ui->UIMenus.push_back({"GameOver", gameOver});
  eng::SceneObject* faderObject = Create("Fader", uiRoot);
  // Starts inactive, so that finding it active later proves the fade has begun.
  faderObject->SetActive(false);
  auto* fader = faderObject->AddComponent<game::UIFader>();
  fader->img = faderObject->AddComponent<eng::Image>();
  ui->UI_fader = fader;
  Create("GamePlayScript")->AddComponent<game::Gameplayscript>();
  engine->EndBuild();
  eng::SceneObject* enemy = Create("Enemy");
  // Gives the list an entry, so that finding it empty after the death means something.
  game::EnemyManager::enemyList.emplace_back(enemy);

  Fighter f = Player();
  // Exactly as much health as the blow takes: 10 - 10 = 0 has to count as dead.
  f.health->CurrentHp = 10;
  f.combat->Hit(*Blow(-1.0f, 10));
  EXPECT_EQ(f.health->CurrentHp, 0);
  EXPECT_TRUE(f.combat->isDead);
  EXPECT_TRUE(f.movement->isDead);
  EXPECT_EQ(f.currentState(), UNITSTATE::IDLE) << "no reaction, no knock-down";
  EXPECT_TRUE(f.animator->GetBool("Death"));
  EXPECT_TRUE(game::EnemyManager::enemyList.empty());

  // The blow lands at 1.0 s. The level fails 2 s later, at 3.0, and the screen appears 1.3 s after
  // that, at 4.3. Each check is 0.02 s from its event, slightly more than one frame of 1/64 s.
  RunTo(2.98);
  EXPECT_FALSE(game::GameConstants::levelFailed);
  RunTo(3.02);
  EXPECT_TRUE(game::GameConstants::levelFailed);
  EXPECT_TRUE(faderObject->activeSelf()) << "fading out";
  RunTo(4.28);
  // Still hidden while the fade runs, so the screen does not appear as soon as the level has
  // failed.
  EXPECT_FALSE(gameOver->activeSelf());
  RunTo(4.32);
  EXPECT_TRUE(gameOver->activeSelf());

  // Dead: no further input, defence or knock-down.
  f.combat->Hit(*Blow(-1.0f, 10));
  game::InputManager::OnDefendButtonPress(true);
  game::InputManager::CombatInputEvent(INPUTACTION::PUNCH);
  Frames(2);
  EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
}

TEST_F(PlayerCombatDefenceTest, WithoutAUIManagerOrGamePlayScriptDeathStillCarriesOn) {
  Fighter f = Player();
  f.health->CurrentHp = 5;
  // The blow takes more than the 5 points left, and this too must end in death.
  f.combat->Hit(*Blow(-1.0f, 10));
  // Past 4.3 s, when the whole sequence would be over in a complete scene. With no script to end
  // the match, levelFailed stays false.
  RunTo(5.0);
  EXPECT_TRUE(f.combat->isDead);
  EXPECT_FALSE(game::GameConstants::levelFailed);
}

}  // namespace
