/*
 * Checks how a weapon wears out, when its hit sound changes and what it leaves when it breaks. Its
 * type decides whether landed hits count it down; the tests call the weapon's methods directly on
 * a fresh weapon from the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "game/fighters/ItemFixture.h"

namespace {

using game::DEGENERATETYPE;

class WeaponTest : public game_testing::ItemFixture {};

TEST_F(WeaponTest, AnOnHitWeaponWearsByLandedHitsAndItsLastHitSoundsAsTheBreak) {
  auto w = MakeWeapon(DEGENERATETYPE::DEGENERATEONHIT, 3);
  struct Step {
    int uses;
    std::string hitSFX;
  };
  // From 3, the first hit leaves 2 and the old sound. The second leaves 1, and the sound changes
  // already then, so that the last hit is heard as the break.
  for (const Step& expected : {Step{2, "Clink"}, Step{1, "Crack"}, Step{0, "Crack"}}) {
    w->onHitSomething();
    EXPECT_EQ(w->timesToUse, expected.uses);
    EXPECT_EQ(w->damageObject->hitSFX, expected.hitSFX);
  }
  w->onHitSomething();
  EXPECT_EQ(w->timesToUse, 0) << "never below 0";
}

TEST_F(WeaponTest, AnOnUseWeaponIsNotWornByHitsButStillSoundsItsLastUse) {
  auto w = MakeWeapon(DEGENERATETYPE::DEGENERATEONUSE, 1);
  w->onHitSomething();
  EXPECT_EQ(w->timesToUse, 1);
  EXPECT_EQ(w->damageObject->hitSFX, "Crack");
}

TEST_F(WeaponTest, AUseCountsDownWithinZeroAndAThousand) {
  struct Case {
    int before, after;
  };
  // The last two cases start out of range: -3 becomes -4 and is raised to 0, 1005 becomes 1004 and
  // is cut to 1000.
  for (Case c : {Case{2, 1}, Case{1, 0}, Case{0, 0}, Case{-3, 0}, Case{1005, 1000}}) {
    auto w = MakeWeapon(DEGENERATETYPE::DEGENERATEONUSE, c.before);
    w->useWeapon();
    EXPECT_EQ(w->timesToUse, c.after) << "from " << c.before;
  }
}

TEST_F(WeaponTest, BreakingLeavesTheRemainsWhereTheHeldWeaponIs) {
  auto w = MakeWeapon(DEGENERATETYPE::DEGENERATEONUSE, 1);
  w->BreakWeapon();
  EXPECT_EQ(CountOf("Remains"), 0) << "no weapon in a hand, no place for remains";

  eng::SceneObject* hand = Create("Hand");
  hand->transform().SetPosition(glm::vec3(2.0f, 1.0f, -1.0f));
  w->playerHand = hand;
  w->BreakWeapon();
  ASSERT_EQ(CountOf("Remains"), 1);
  EXPECT_EQ(Named("Remains")->transform().position(), glm::vec3(2.0f, 1.0f, -1.0f));

  // Without an end state nothing is added, so the count stays at the one from the break before.
  w->WeaponEndState = nullptr;
  w->BreakWeapon();
  EXPECT_EQ(CountOf("Remains"), 1);
}

}  // namespace
