/*
 * Pins down the defaults of a damage record, what its two-argument constructor sets and logs, and
 * what happens when two holders share one record. It also fixes the numbers behind the state and
 * direction enums and the starting state of a unit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/GameFixture.h"
#include "game/fighters/DIRECTION.h"
#include "game/fighters/DamageObject.h"
#include "game/fighters/UNITSTATE.h"
#include "game/fighters/UnitState.h"

namespace {

using game::DamageObject;

class DamageObjectTest : public game_testing::GameFixture {};

TEST_F(DamageObjectTest, SceneRecordHasTheDefaults) {
  DamageObject d;
  EXPECT_EQ(d.animTrigger, "");
  EXPECT_EQ(d.damage, 0);
  EXPECT_FLOAT_EQ(d.duration, 1.0f);
  EXPECT_FLOAT_EQ(d.comboResetTime, 0.5f);
  EXPECT_EQ(d.hitSFX, "");
  EXPECT_FALSE(d.knockDown || d.slowMotionEffect || d.DefenceOverride || d.isGroundAttack);
  EXPECT_EQ(d.CollSize + d.collDistance + d.collHeight, 0.0f);
  EXPECT_FALSE(d.inflictor);
}

TEST_F(DamageObjectTest, ConstructorSetsDamageAndInflictorAndLogsIt) {
  eng::SceneObject* brawler = Create("Brawler");
  DamageObject d(7, brawler);
  EXPECT_EQ(d.damage, 7);
  EXPECT_EQ(d.inflictor.get(), brawler);
  EXPECT_FLOAT_EQ(d.duration, 1.0f);
  EXPECT_EQ(log.Count("Inflictor in damage object : Brawler"), 1);
}

// A null inflictor is accepted: the record keeps its damage, and the message is still logged once
// with no name in it.
TEST_F(DamageObjectTest, ConstructorWithoutInflictorLogsAnEmptyName) {
  DamageObject d(3, nullptr);
  EXPECT_FALSE(d.inflictor);
  EXPECT_EQ(log.Count("Inflictor in damage object : "), 1);
}

TEST_F(DamageObjectTest, SharedRecordCarriesTheLastAttacker) {
  auto punch = std::make_shared<DamageObject>();
  eng::SceneObject* a = Create("A");
  eng::SceneObject* b = Create("B");
  // Both pointers lead to one record, so the write through B replaces the attacker that A had set.
  // Whoever needs the inflictor must read it before another holder attacks.
  std::shared_ptr<DamageObject> heldByA = punch, heldByB = punch;
  heldByA->inflictor = a;
  heldByB->inflictor = b;
  EXPECT_EQ(heldByA->inflictor.get(), b);
}

// Inserting or reordering enumerators would shift these values and change the meaning of numbers
// already stored. Opposite directions are negatives of each other: -1 and 1, 2 and -2.
TEST(UnitVocabularyTest, StoredNumbersAreFixed) {
  using game::UNITSTATE;
  EXPECT_EQ(static_cast<int>(UNITSTATE::IDLE), 0);
  EXPECT_EQ(static_cast<int>(UNITSTATE::DEATH), 10);
  EXPECT_EQ(static_cast<int>(UNITSTATE::KNOCKDOWNGROUNDED), 14);
  EXPECT_EQ(static_cast<int>(UNITSTATE::USEWEAPON), 19);
  EXPECT_EQ(static_cast<int>(game::DIRECTION::Right), -1);
  EXPECT_EQ(static_cast<int>(game::DIRECTION::Left), 1);
  EXPECT_EQ(static_cast<int>(game::DIRECTION::Up), 2);
  EXPECT_EQ(static_cast<int>(game::DIRECTION::Down), -2);
}

TEST_F(DamageObjectTest, UnitStateStartsIdleAndSetStateAssigns) {
  auto* state = Create("Player")->AddComponent<game::UnitState>();
  EXPECT_EQ(state->currentState, game::UNITSTATE::IDLE);
  state->SetState(game::UNITSTATE::KNOCKDOWN);
  EXPECT_EQ(state->currentState, game::UNITSTATE::KNOCKDOWN);
}

}  // namespace
