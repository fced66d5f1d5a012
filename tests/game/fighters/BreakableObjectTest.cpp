/*
 * Hits a prop directly and checks what each blow leaves in the scene: a sound, broken remains, an
 * item and the prop itself. A test builds the prop with Prop and the blow with BlowFrom, calls
 * Hit, then finds or counts the results by object name. Because the lookup is by name, loops that
 * run several cases clear the scene between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/physics/LayerMask.h"
#include "game/fighters/BreakableObject.h"
#include "game/fighters/ItemFixture.h"

namespace {

using Strings = std::vector<std::string>;

class BreakableObjectTest : public game_testing::ItemFixture {
 protected:
  game::BreakableObject* Prop(glm::vec3 position) {
    eng::SceneObject* o = Create("Barrel");
    o->transform().SetPosition(position);
    auto* prop = o->AddComponent<game::BreakableObject>();
    prop->hitSFX = "Crack";
    // Remains and item both come from the fixture; a test that wants one of them out of the way
    // sets that pointer to null after this call.
    prop->destroyedGO = &remains;
    prop->spawnItem = &crate;
    return prop;
  }
  game::DamageObject BlowFrom(float x) {
    eng::SceneObject* attacker = Create("Attacker");
    attacker->transform().SetPosition(glm::vec3(x, 0.0f, 0.0f));
    return game::DamageObject(5, attacker);
  }
};

TEST_F(BreakableObjectTest, AHitSoundsLeavesTheBrokenPropAndPopsTheItemUp) {
  game::BreakableObject* prop = Prop(glm::vec3(1.0f, 0.0f, 2.0f));
  prop->destroyOnHit = true;
  Frames();
  EXPECT_EQ(prop->gameObject()->layer, eng::LayerMask::NameToLayer("DestroyableObject"));
  // Drops what was heard up to here, so the comparison below sees the blow's sound alone.
  heard();
  game::DamageObject blow = BlowFrom(0.0f);
  prop->Hit(blow);
  EXPECT_EQ(heard(), Strings{"Crack"});
  ASSERT_EQ(CountOf("Remains"), 1);
  EXPECT_EQ(Named("Remains")->transform().position(), glm::vec3(1.0f, 0.0f, 2.0f));
  ASSERT_EQ(CountOf("Crate"), 1);
  EXPECT_EQ(Named("Crate")->GetComponent<eng::Rigidbody>()->velocity(),
            glm::vec3(0.0f, 8.0f, 0.0f));
  Frames();
  EXPECT_EQ(CountOf("Barrel"), 0);
}

TEST_F(BreakableObjectTest, WithoutDestroyOnHitThePropStaysForMoreHits) {
  game::BreakableObject* prop = Prop(glm::vec3(0.0f));
  Frames();
  game::DamageObject blow = BlowFrom(1.0f);
  // Three hits on one surviving prop leave three separate remains.
  for (int i = 0; i < 3; ++i) prop->Hit(blow);
  Frames();
  EXPECT_EQ(CountOf("Barrel"), 1);
  EXPECT_EQ(CountOf("Remains"), 3);
}

TEST_F(BreakableObjectTest, SpawnChanceIsAPercentOfTheHits) {
  struct Case {
    float chance;
    int least, most;
  };
  // Enough draws that the lowest one (0) comes up for the 0 % case.
  for (Case c : {Case{100.0f, 400, 400}, Case{0.0f, 0, 0}, Case{50.0f, 150, 250}}) {
    SCOPED_TRACE(c.chance);
    game::BreakableObject* prop = Prop(glm::vec3(0.0f));
    // Without remains, the 400 hits add nothing but crates to the scene.
    prop->destroyedGO = nullptr;
    prop->spawnChance = c.chance;
    game::DamageObject blow = BlowFrom(1.0f);
    // At 50 % about 200 crates are expected with a standard deviation of 10, so the range 150 to
    // 250 allows five deviations either way.
    for (int i = 0; i < 400; ++i) prop->Hit(blow);
    int spawned = CountOf("Crate");
    EXPECT_GE(spawned, c.least);
    EXPECT_LE(spawned, c.most);
    // Crates left over would be counted again in the next case.
    for (const auto& o : scene().objects()) {
      if (o->isAlive() && o->name == "Crate") eng::Destroy(o.get());
    }
    eng::Destroy(prop->gameObject());
    Frames();
  }
}

TEST_F(BreakableObjectTest, TheBrokenPropTurnsByTheSideTheBlowCameFrom) {
  struct Case {
    float attackerX;
    bool orient;
    glm::vec3 forward;
  };
  // The prop stands at x = 1. An attacker at 3 is on its right and one at 1 is level with it, and
  // both give +Z; one at -2 is on its left and gives -Z, unless orienting is off.
  for (Case c : {Case{3.0f, true, {0, 0, 1}}, Case{1.0f, true, {0, 0, 1}},
                 Case{-2.0f, true, {0, 0, -1}}, Case{-2.0f, false, {0, 0, 1}}}) {
    SCOPED_TRACE(c.attackerX);
    game::BreakableObject* prop = Prop(glm::vec3(1.0f, 0.0f, 0.0f));
    prop->spawnItem = nullptr;
    prop->orientToImpactDir = c.orient;
    game::DamageObject blow = BlowFrom(c.attackerX);
    prop->Hit(blow);
    glm::vec3 forward = Named("Remains")->transform().forward();
    EXPECT_NEAR(glm::distance(forward, c.forward), 0.0f, 1e-4f);
    // Named searches by name, so old remains could be mistaken for those of the next case.
    eng::Destroy(Named("Remains"));
    eng::Destroy(prop->gameObject());
    Frames();
  }
}

}  // namespace
