/*
 * Exercises weapon and health pickups: which players they notice, at what distance, and what
 * remains once they are taken. The helpers place a pickup that plays "Ding" and leaves a
 * "Sparkle", and listeners tagged "Player" count the range messages. Players have to exist before
 * the first frame of a pickup, because that is when it collects them. Moving a listener and
 * stepping a few frames then produces the messages, while sounds and leftover objects are read
 * through the item fixture.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "game/fighters/HealthPickup.h"
#include "game/fighters/ItemFixture.h"
#include "game/fighters/WeaponPickup.h"

namespace {

using game::DEGENERATETYPE;
using game_testing::ItemListener;
using Strings = std::vector<std::string>;

class PickupTest : public game_testing::ItemFixture {
 protected:
  void SetUp() override {
    ItemFixture::SetUp();
    Floor();
  }
  game::WeaponPickup* WeaponAt(glm::vec3 position) {
    eng::SceneObject* o = Create("Knife Pickup");
    o->transform().SetPosition(position);
    auto* pickup = o->AddComponent<game::WeaponPickup>();
    // Each pickup gets a weapon object of its own, so comparing pointers later proves that the
    // taker holds exactly this one.
    pickup->weapon = MakeWeapon(DEGENERATETYPE::DEGENERATEONUSE, 2);
    pickup->SFX = "Ding";
    pickup->pickupEffect = &sparkle;
    return pickup;
  }
  game::HealthPickup* HealthAt(glm::vec3 position) {
    eng::SceneObject* o = Create("Medkit");
    o->transform().SetPosition(position);
    auto* pickup = o->AddComponent<game::HealthPickup>();
    pickup->RestoreHP = 30;
    pickup->pickupSFX = "Ding";
    pickup->pickupEffect = &sparkle;
    return pickup;
  }
  static void MoveTo(ItemListener* l, float x) {
    l->transform().SetPosition(glm::vec3(x, 0.0f, 0.0f));
  }
};

TEST_F(PickupTest, PickupsCollectThePlayersOnceOnTheirFirstFrame) {
  // Made before the first frame, so both pickups collect it, yet at x = 5 it is out of range of
  // the ones at 0 and 20.
  ItemListener* early = Listener(glm::vec3(5.0f, 0.0f, 0.0f));
  game::WeaponPickup* weapon = WeaponAt(glm::vec3(0.0f));
  game::HealthPickup* health = HealthAt(glm::vec3(20.0f, 0.0f, 0.0f));
  Frames();
  ASSERT_EQ(weapon->Players.size(), 1u);
  ASSERT_EQ(health->Players.size(), 1u);

  // Players made later stand right on the pickups and are never noticed.
  ItemListener* late = Listener(glm::vec3(0.0f));
  auto* lateHealth = Listener(glm::vec3(20.0f, 0.0f, 0.0f))->gameObject();
  // A heal would raise this from 5 to 35, so an unchanged 5 shows that the medkit ignored the
  // latecomer.
  lateHealth->AddComponent<game::HealthSystem>()->CurrentHp = 5;
  Frames(5);
  EXPECT_EQ(late->ins, 0);
  EXPECT_EQ(lateHealth->GetComponent<game::HealthSystem>()->CurrentHp, 5);
  EXPECT_EQ(CountOf("Medkit"), 1);

  // The collected player still triggers the weapon pickup, so the silence towards the late one is
  // not caused by a pickup that has stopped working.
  MoveTo(early, 0.5f);
  Frames();
  EXPECT_EQ(early->ins, 1);
}

struct RangeCase {
  float distance;
  int ins;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.distance << " away";
}

class PickupRangeTest : public PickupTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(PickupRangeTest, OnlyStrictlyInsideTheRangeIsInRange) {
  ItemListener* l = Listener(glm::vec3(GetParam().distance, 0.0f, 0.0f));
  WeaponAt(glm::vec3(0.0f));
  Frames(3);
  EXPECT_EQ(l->ins, GetParam().ins);
  // A player that was not in range gets no leaving message either, however far away it stands.
  EXPECT_EQ(l->outs, 0);
}

// The range is 1 here: 0.99 is inside, while exactly 1.0 already counts as outside for a player
// that has not entered.
INSTANTIATE_TEST_SUITE_P(Distances, PickupRangeTest,
                         testing::Values(RangeCase{0.0f, 1}, RangeCase{0.99f, 1},
                                         RangeCase{1.0f, 0}, RangeCase{1.01f, 0},
                                         RangeCase{3.0f, 0}));

TEST_F(PickupTest, LeavingSendsOutOfRangeOnceAndComingBackInRangeAgain) {
  ItemListener* l = Listener(glm::vec3(0.5f, 0.0f, 0.0f));
  game::WeaponPickup* pickup = WeaponAt(glm::vec3(0.0f));
  Frames(3);
  EXPECT_EQ(l->ins, 1);
  EXPECT_EQ(l->lastItem, pickup->gameObject());
  EXPECT_EQ(pickup->playerinRange, l->gameObject());

  // A distance of exactly 1 does not let a player in, but it does not put one out either. Leaving
  // takes a distance greater than the range.
  MoveTo(l, 1.0f);  // on the edge: still the player in range
  Frames(3);
  EXPECT_EQ(l->outs, 0);
  EXPECT_EQ(pickup->playerinRange, l->gameObject());

  MoveTo(l, 1.5f);
  Frames(3);
  EXPECT_EQ(l->outs, 1);
  EXPECT_EQ(l->lastItem, pickup->gameObject());
  EXPECT_FALSE(pickup->playerinRange);

  MoveTo(l, 0.2f);
  Frames(3);
  // Several frames pass at each stop, so counts that rise by just one show that messages are sent
  // on a change and not on each frame.
  EXPECT_EQ(l->ins, 2);
  EXPECT_EQ(l->outs, 1);
}

TEST_F(PickupTest, TakingTheWeaponEquipsACombatantAndConsumesThePickupEither) {
  for (bool fighter : {true, false}) {
    SCOPED_TRACE(fighter ? "a fighter" : "an object without combat");
    // The pickup lies 3 units away, out of reach of the taker, so what follows comes from the
    // message sent by hand.
    game::WeaponPickup* pickup = WeaponAt(glm::vec3(3.0f, 0.0f, 0.0f));
    eng::SceneObject* taker = fighter ? MakePlayer().root : Listener(glm::vec3(0.0f))->gameObject();
    Frames();
    // Throws away earlier sounds, so that the next call returns just those of the pickup.
    heard();
    pickup->gameObject()->SendMessage("OnPickup", taker);
    EXPECT_EQ(heard(), Strings{"Ding"});
    auto* combat = taker->GetComponent<game::PlayerCombat>();
    // A taker without combat has nothing to equip, but sound, sparkle and removal are expected all
    // the same.
    if (combat) {
      EXPECT_EQ(combat->GetCurrentWeapon(), pickup->weapon);
    }
    Frames();
    EXPECT_EQ(CountOf("Knife Pickup"), 0);
    EXPECT_EQ(CountOf("Sparkle"), 1);
    EXPECT_EQ(Named("Sparkle")->transform().position(), glm::vec3(3.0f, 0.0f, 0.0f));
    // Both passes share one scene, so the leftovers must go or the second pass would count two
    // sparkles.
    eng::Destroy(taker);
    eng::Destroy(Named("Sparkle"));
    if (eng::SceneObject* h = Named("Held")) eng::Destroy(h);
    Frames();
  }
}

TEST_F(PickupTest, AHealthPickupHealsTheFirstPlayerInRangeAndGoes) {
  game::HealthSystem* health = MakePlayer(glm::vec3(0.0f)).health;
  health->CurrentHp = 50;
  // At 0.5 away the player is in range on the first frame, and 50 + 30 gives the 80 expected
  // below.
  HealthAt(glm::vec3(0.5f, 0.0f, 0.0f));
  heard();
  Frames();
  EXPECT_EQ(health->CurrentHp, 80);
  EXPECT_EQ(heard(), Strings{"Ding"});
  Frames(5);
  EXPECT_EQ(health->CurrentHp, 80) << "taken once";
  EXPECT_EQ(CountOf("Medkit"), 0);
  EXPECT_EQ(CountOf("Sparkle"), 1);
}

TEST_F(PickupTest, AHealthPickupTakenWithoutAHealthSystemLogsAndIsConsumed) {
  ItemListener* l = Listener(glm::vec3(0.0f));
  // The name is set because the logged message quotes it.
  l->gameObject()->name = "Dummy";
  HealthAt(glm::vec3(0.0f));
  Frames(2);
  EXPECT_EQ(log.Count("no health system found on GameObject 'Dummy'."), 1);
  EXPECT_EQ(CountOf("Medkit"), 0);
  EXPECT_EQ(CountOf("Sparkle"), 1);
}

}  // namespace
