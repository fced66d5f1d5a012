/*
 * Sends the player's punch input against pickups and held weapons and checks the state, sounds and
 * use counts that follow. Player() settles a fighter, a pickup or equipWeapon() supplies the
 * weapon, and Punch() raises the input event that combat answers according to its situation.
 * Moments are tested by advancing the shared engine clock to just before and just after them. The
 * sound log hands out only what is new since the last heard(), so a bare heard() discards old
 * sounds before the step being measured.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "game/fighters/ItemFixture.h"
#include "game/fighters/WeaponPickup.h"

namespace {

using game::DEGENERATETYPE;
using game::DIRECTION;
using game::INPUTACTION;
using game::UNITSTATE;
using game_testing::DamageCounter;
using game_testing::Fighter;
using Strings = std::vector<std::string>;

class PlayerCombatItemTest : public game_testing::ItemFixture {
 protected:
  void SetUp() override {
    ItemFixture::SetUp();
    Floor();
  }
  // A settled player at the origin facing Right (toward -X), a hand bone on its model.
  Fighter Player() {
    Fighter f = MakePlayer();
    f.combat->PunchCombo = {Record("Punch2"), Record("Punch3")};
    eng::SceneObject* bone = Create("Hand", f.model);
    bone->transform().SetLocalPosition(glm::vec3(0.0f, 1.2f, 0.0f));
    f.combat->weaponBone = bone;
    // Holding the stick at x = 1 briefly turns the player Right. It goes back to zero before the
    // run to 1.0 s, so turning and settling are over when a test starts, and the last heard()
    // drops whatever sounded meanwhile.
    f.stick->dir = glm::vec2(1.0f, 0.0f);
    Frames();
    f.stick->dir = glm::vec2(0.0f);
    RunTo(1.0);
    heard();
    return f;
  }
  game::WeaponPickup* PickupAt(glm::vec3 position, std::shared_ptr<game::Weapon> w) {
    eng::SceneObject* o = Create("Bat Pickup");
    o->transform().SetPosition(position);
    auto* pickup = o->AddComponent<game::WeaponPickup>();
    pickup->weapon = std::move(w);
    return pickup;
  }
  static void Punch() { game::InputManager::CombatInputEvent(INPUTACTION::PUNCH); }
  // Swings and lets the swing end; the next swing is then possible.
  void Swing(Fighter& f) {
    Punch();
    EXPECT_EQ(f.currentState(), UNITSTATE::USEWEAPON);
    // A swing is over by 0.42 s, as the on-use test shows, so 0.45 s is just past its end. With a
    // shorter wait the next Punch() could fall inside the running swing.
    RunTo(eng::Time::time + 0.45);
  }
};

TEST_F(PlayerCombatItemTest, APunchAtAPickupTakesItAtTwoTenthsAndIsIdleAtThreeTenths) {
  Fighter f = Player();
  auto w = MakeWeapon(DEGENERATETYPE::DEGENERATEONUSE, 2);
  game::WeaponPickup* pickup = PickupAt(glm::vec3(0.3f, 0.0f, 0.0f), w);
  // The pickup needs these frames to report itself to the player 0.3 units away. A punch before
  // itemInRange is set would start the ordinary combo.
  Frames(2);
  ASSERT_EQ(f.combat->itemInRange, pickup->gameObject());
  const double t0 = eng::Time::time;

  Punch();
  EXPECT_EQ(f.currentState(), UNITSTATE::PICKUPITEM);
  Frames();
  EXPECT_EQ(f.animState(), "Pickup");
  // Each moment is bracketed by 0.02 s: no weapon at 0.18 s but one at 0.22 s puts the take at 0.2
  // s, and PICKUPITEM at 0.28 s but IDLE at 0.32 s puts the end at 0.3 s.
  RunTo(t0 + 0.18);
  EXPECT_EQ(f.combat->GetCurrentWeapon(), nullptr);
  RunTo(t0 + 0.22);
  EXPECT_EQ(f.combat->GetCurrentWeapon(), w);
  EXPECT_EQ(w->damageObject->inflictor, f.root);
  EXPECT_EQ(f.currentState(), UNITSTATE::PICKUPITEM);
  RunTo(t0 + 0.28);
  EXPECT_EQ(f.currentState(), UNITSTATE::PICKUPITEM);
  RunTo(t0 + 0.32);
  EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
  EXPECT_EQ(CountOf("Bat Pickup"), 0);
  ASSERT_TRUE(w->playerHand);
  EXPECT_EQ(w->playerHand->transform().parent(), &f.combat->weaponBone->transform());
  EXPECT_FALSE(f.combat->itemInRange) << "the taken pickup is gone";
}

TEST_F(PlayerCombatItemTest, TheHeldWeaponSitsAtTheAnchorOfItsTag) {
  Fighter f = Player();
  const glm::vec3 anchors[] = {{1, 0, 0}, {0, 2, 0}, {0, 0, 3}};
  const char* names[] = {"Gun", "Knife", "Ball"};
  for (int i = 0; i < 3; ++i) {
    Create(names[i])->transform().SetPosition(anchors[i]);
  }
  f.combat->Start();  // finds the anchors made after the player's first frame
  glm::vec3 bone = f.combat->weaponBone->transform().position();
  struct Case {
    std::string tag;
    glm::vec3 at;
  };
  // The first three tags each lead to their own anchor. A tag without an anchor falls back to the
  // hand bone plus kHeldOffset.
  for (const Case& c : {Case{"gun", anchors[0]}, Case{"knife", anchors[1]},
                        Case{"ball", anchors[2]}, Case{"Untagged", bone + kHeldOffset}}) {
    SCOPED_TRACE(c.tag);
    heldTag = c.tag;
    auto w = MakeWeapon(DEGENERATETYPE::DEGENERATEONUSE, 1);
    log.Clear();
    f.combat->equipWeapon(w);
    ASSERT_TRUE(w->playerHand);
    EXPECT_NEAR(glm::distance(w->playerHand->transform().position(), c.at), 0.0f, 1e-4f);
    EXPECT_EQ(log.Count("Held"), 1) << "the held weapon's name is logged";
    eng::Destroy(w->playerHand.get());
  }
}

TEST_F(PlayerCombatItemTest, AnOnUseWeaponBreaksWithItsSoundAfterTheSwingThatUsesItUp) {
  Fighter f = Player();
  auto w = MakeWeapon(DEGENERATETYPE::DEGENERATEONUSE, 2);
  f.combat->equipWeapon(w);
  const double t0 = eng::Time::time;
  Punch();
  EXPECT_EQ(f.currentState(), UNITSTATE::USEWEAPON);
  EXPECT_EQ(f.combat->lastAttackInput, INPUTACTION::WEAPONATTACK);
  EXPECT_EQ(f.combat->lastAttack, w->damageObject);
  // The use is charged when the swing starts, so the count has gone from 2 to 1 before any frame
  // has run.
  EXPECT_EQ(w->timesToUse, 1);
  EXPECT_EQ(heard(), Strings{"Swing"});
  Frames();
  EXPECT_EQ(f.animState(), "Punch1");
  RunTo(t0 + 0.42);
  EXPECT_EQ(f.currentState(), UNITSTATE::IDLE);
  EXPECT_EQ(f.combat->GetCurrentWeapon(), w) << "one use left";

  const double t1 = eng::Time::time;
  Punch();
  EXPECT_EQ(w->timesToUse, 0);
  // At zero uses the weapon still stays in hand for the rest of the swing: present at 0.38 s, gone
  // at 0.42 s, when the remains and the break sound appear together.
  RunTo(t1 + 0.38);
  EXPECT_EQ(f.combat->GetCurrentWeapon(), w);
  EXPECT_EQ(CountOf("Remains"), 0);
  heard();
  RunTo(t1 + 0.42);
  EXPECT_EQ(f.combat->GetCurrentWeapon(), nullptr);
  EXPECT_EQ(heard(), Strings{"Crack"});
  ASSERT_EQ(CountOf("Remains"), 1);
  Frames();
  EXPECT_EQ(CountOf("Held"), 0);

  Punch();
  EXPECT_EQ(f.currentState(), UNITSTATE::PUNCH) << "empty hands punch again";
}

TEST_F(PlayerCombatItemTest, AnOnHitWeaponWearsOnlyByLandedHitsAndBreaksSilentlyOnItsLastSwing) {
  Fighter f = Player();
  auto w = MakeWeapon(DEGENERATETYPE::DEGENERATEONHIT, 3);
  f.combat->equipWeapon(w);
  // There is no target yet, so these three swings all miss.
  for (int i = 0; i < 3; ++i) Swing(f);
  EXPECT_EQ(w->timesToUse, 3) << "missed swings cost nothing";
  EXPECT_EQ(f.combat->GetCurrentWeapon(), w);

  // One unit toward -X is in front of a player facing Right. Two landed swings take the count from
  // 3 to 1, and at 1 the hit sound has become the break sound.
  DamageCounter* target = Target(glm::vec3(-1.0f, 0.0f, 0.0f));
  Swing(f);
  Swing(f);
  EXPECT_EQ(target->hits, 2);
  EXPECT_EQ(w->timesToUse, 1);
  EXPECT_EQ(w->damageObject->hitSFX, "Crack") << "the last hit sounds as the break";
  EXPECT_EQ(f.combat->GetCurrentWeapon(), w);

  eng::Destroy(target->gameObject());  // the last swing goes wide and still takes the weapon
  Frames();
  heard();
  Swing(f);
  EXPECT_EQ(f.combat->GetCurrentWeapon(), nullptr);
  // The miss leaves the count at 1, so the weapon goes because its swing began with one use left,
  // not because the count reached zero.
  EXPECT_EQ(w->timesToUse, 1);
  EXPECT_EQ(heard(), Strings{"Swing"}) << "no second break sound";
  EXPECT_EQ(CountOf("Remains"), 1);
}

TEST_F(PlayerCombatItemTest, TheLastSwingOfAnOnHitWeaponThatLandsLeavesNoUses) {
  Fighter f = Player();
  // With a single use the first swing is already the last one, and landing it takes the count from
  // 1 to 0.
  auto w = MakeWeapon(DEGENERATETYPE::DEGENERATEONHIT, 1);
  f.combat->equipWeapon(w);
  DamageCounter* target = Target(glm::vec3(-1.0f, 0.0f, 0.0f));
  Swing(f);
  EXPECT_EQ(target->hits, 1);
  EXPECT_EQ(w->timesToUse, 0);
  EXPECT_EQ(f.combat->GetCurrentWeapon(), nullptr);
}

TEST_F(PlayerCombatItemTest, APunchWithAWeaponInHandSwingsItEvenMidCombo) {
  Fighter f = Player();
  Punch();
  ASSERT_EQ(f.currentState(), UNITSTATE::PUNCH);
  // The weapon arrives while the bare-handed punch is still running, so the next input has to
  // choose between a combo step and a swing.
  auto w = MakeWeapon(DEGENERATETYPE::DEGENERATEONUSE, 2);
  f.combat->equipWeapon(w);
  Punch();
  EXPECT_EQ(f.currentState(), UNITSTATE::USEWEAPON);
  EXPECT_FALSE(f.combat->continuePunchCombo) << "no combo step with a weapon in hand";
  EXPECT_EQ(w->timesToUse, 1);
}

TEST_F(PlayerCombatItemTest, ADestroyedPickupInRangeCountsAsNone) {
  Fighter f = Player();
  game::WeaponPickup* pickup =
      PickupAt(glm::vec3(0.3f, 0.0f, 0.0f), MakeWeapon(DEGENERATETYPE::DEGENERATEONUSE, 1));
  Frames(2);
  ASSERT_EQ(f.combat->itemInRange, pickup->gameObject());
  eng::Destroy(pickup->gameObject());
  // The destruction takes effect in this frame. The punch then finds no item and falls through to
  // the ordinary combo.
  Frames();
  Punch();
  EXPECT_EQ(f.currentState(), UNITSTATE::PUNCH);
  EXPECT_EQ(f.combat->GetCurrentWeapon(), nullptr);
}

TEST_F(PlayerCombatItemTest, LeavingClearsTheItemInRangeOnlyIfItIsThatItem) {
  Fighter f = Player();
  eng::SceneObject* near = Create("Near");
  eng::SceneObject* other = Create("Other");
  f.root->SendMessage("ItemInRange", near);
  EXPECT_EQ(f.combat->itemInRange, near);
  f.root->SendMessage("ItemOutOfRange", other);
  EXPECT_EQ(f.combat->itemInRange, near);
  // Only a leave message naming the stored object clears it. Otherwise, with two pickups close
  // together, leaving one would also lose the other.
  f.root->SendMessage("ItemOutOfRange", near);
  EXPECT_FALSE(f.combat->itemInRange);
}

TEST_F(PlayerCombatItemTest, APunchInTheAirWithAPickupInRangeIsAJumpKickNotAPickup) {
  Fighter f = Player();
  f.combat->JumpKickData = Record("JumpKick");
  f.root->SendMessage("ItemInRange", Create("Near"));
  game::InputManager::CombatInputEvent(INPUTACTION::JUMP);
  // Take-off is not immediate, so up to 20 frames pass until movement reports the air. Two more
  // let combat's own isGrounded, a separate field, follow.
  for (int i = 0; i < 20 && f.movement->isGrounded; ++i) Frames();
  Frames(2);
  ASSERT_FALSE(f.combat->isGrounded);
  Punch();
  EXPECT_EQ(f.currentState(), UNITSTATE::JUMPKICK);
}

}  // namespace
