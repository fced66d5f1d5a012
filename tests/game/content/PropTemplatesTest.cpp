/*
 * Creates the shipped props from their templates and plays each one's short life: effects that
 * vanish, weapons that are handed over, a crate that breaks, a ball that flies, boxes below the
 * edges. SetUp adds the systems and registers the templates, then a test instantiates one, steps
 * the scene and looks at what is left. Life times are read from the same data the templates use,
 * so retuned values still pass. The last tests check the reader of that data by itself.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameFixture.h"
#include "game/audio/TimeToLive.h"
#include "game/content/EffectResources.h"
#include "game/content/MatchResources.h"
#include "game/content/PropData.h"
#include "game/content/PropTemplates.h"
#include "game/fighters/BreakableObject.h"
#include "game/fighters/HealthPickup.h"
#include "game/fighters/KillBox.h"
#include "game/fighters/Projectile.h"
#include "game/fighters/WeaponPickup.h"

namespace game_testing {
namespace {

using game::PropData;
using game::PropTemplates;

class PropTemplatesTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine->AddSystem<eng::PhysicsWorld>();
    engine->AddSystem<eng::AnimationSystem>();
    // Registration makes the templates available by name, so it has to come before a test loads
    // one.
    game::EffectResources::Register();
    game::MatchResources::Register();
    PropTemplates::Register();
  }
  // Goes through every object in the scene, so it also shows when something was made twice, which
  // a find by name would not.
  int Count(const std::string& name) {
    int n = 0;
    for (const auto& o : scene().objects()) n += o->name == name;
    return n;
  }
};

// Every effect loaded by name shows something and then removes itself.
TEST_F(PropTemplatesTest, EffectsByNameShowAndRemoveThemselves) {
  const PropData& d = PropData::Shipped();
  // Each effect is paired with its own source of life time; the last one takes it from
  // MatchResources and not from the prop data.
  const std::pair<const char*, float> effects[] = {
      {"HitEffect", d.hitEffectLifeTime},
      {"DefendEffect", d.defendEffectLifeTime},
      {"DustEffectLand", d.dustEffectLifeTime},
      {"DustEffectJump", d.dustEffectLifeTime},
      {"DustEffectLandOne", game::MatchResources::kDustLifeTime}};
  for (auto [name, life] : effects) {
    const eng::SceneTemplate* t = eng::Resources::LoadTemplate(name);
    ASSERT_NE(t, nullptr) << name;
    eng::SceneObject* o = eng::Instantiate(t, glm::vec3(0), glm::quat(1, 0, 0, 0));
    // The reference turns false once the object is destroyed, so it can still be asked when the
    // plain pointer must no longer be used.
    eng::Ref<eng::SceneObject> ref = o;
    EXPECT_NE(o->GetComponentInChildren<eng::MeshRenderer>(), nullptr) << name;
    // Brackets the end of life from both sides: still there 0.05 s before it, and gone after a
    // further 0.1 s, which is 0.05 s past it.
    StepSeconds(life - 0.05);
    EXPECT_TRUE(ref) << name << " gone too early";
    StepSeconds(0.1);
    EXPECT_FALSE(ref) << name << " still there after " << life << " s";
  }
}

TEST_F(PropTemplatesTest, WeaponPickupsHandOverWhatThePlayerNeeds) {
  struct Case {
    const eng::SceneTemplate* pickup;
    const char* heldTag;
    game::DEGENERATETYPE wear;
    bool leavesRemains;
  };
  // The knife and the ball wear out by use and leave nothing behind, while the bat wears out by
  // hits and has an end state to leave as remains.
  const Case cases[] = {
      {PropTemplates::KnifePickup(), "knife", game::DEGENERATETYPE::DEGENERATEONUSE, false},
      {PropTemplates::BatPickup(), "Untagged", game::DEGENERATETYPE::DEGENERATEONHIT, true},
      {PropTemplates::BallPickup(), "ball", game::DEGENERATETYPE::DEGENERATEONUSE, false},
  };
  for (const Case& c : cases) {
    eng::SceneObject* o = eng::Instantiate(c.pickup, glm::vec3(0), glm::quat(1, 0, 0, 0));
    auto* pickup = o->GetComponent<game::WeaponPickup>();
    ASSERT_NE(pickup, nullptr) << c.pickup->name;
    const game::Weapon& w = *pickup->weapon;
    EXPECT_EQ(w.degenerateType, c.wear) << c.pickup->name;
    EXPECT_EQ(w.WeaponEndState != nullptr, c.leavesRemains) << c.pickup->name;
    EXPECT_FALSE(w.damageObject->animTrigger.empty()) << c.pickup->name;
    EXPECT_GT(w.damageObject->damage, 0) << c.pickup->name;
    // Asserted because the prefab is instantiated on the next line to read the tag of the held
    // weapon.
    ASSERT_NE(w.playerHandPrefab, nullptr) << c.pickup->name;
    eng::SceneObject* held = eng::Instantiate(w.playerHandPrefab);
    EXPECT_EQ(held->tag, c.heldTag) << c.pickup->name;
    EXPECT_EQ(o->layer, eng::LayerMask::NameToLayer(PropTemplates::kPickupLayer));
  }
}

// Items lying about never push the fighters nor get in their hit boxes.
TEST_F(PropTemplatesTest, ThePickupLayerMeetsOnlyTheFloor) {
  const int pickup = eng::LayerMask::NameToLayer(PropTemplates::kPickupLayer);
  // A negative index would mean that the layer is not known, and the collision checks below would
  // then say nothing about pickups.
  ASSERT_GE(pickup, 0);
  for (const char* other : {"Player", "Enemy", "DestroyableObject"}) {
    EXPECT_FALSE(eng::LayerMask::LayersCollide(pickup, eng::LayerMask::NameToLayer(other)))
        << other;
  }
  EXPECT_TRUE(eng::LayerMask::LayersCollide(pickup, eng::LayerMask::NameToLayer("Environment")));
}

TEST_F(PropTemplatesTest, ABlowSmashesTheCrateAndPopsOutAMedkit) {
  eng::SceneObject* crate =
      eng::Instantiate(PropTemplates::Crate(), glm::vec3(2, 0, 0), glm::quat(1, 0, 0, 0));
  eng::Ref<eng::SceneObject> ref = crate;
  auto* breakable = crate->GetComponent<game::BreakableObject>();
  ASSERT_NE(breakable, nullptr);
  // The drop is normally a matter of chance; 100 makes it certain, and it has to be set before the
  // blow lands.
  breakable->spawnChance = 100;
  Step(2);
  EXPECT_EQ(crate->layer, eng::LayerMask::NameToLayer("DestroyableObject"));
  EXPECT_NE(crate->GetComponent<eng::BoxCollider>(), nullptr);
  game::DamageObject blow(5, nullptr);
  breakable->Hit(blow);
  // The crate is replaced during the following steps, so the reference and the debris are looked
  // at only after them.
  Step(2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(Count("CrateDebris"), 1);
  auto* medkit = eng::SceneObject::Find("HealthPickup");
  ASSERT_NE(medkit, nullptr);
  EXPECT_NE(medkit->GetComponent<game::HealthPickup>(), nullptr);
  // Still rising after the steps, which shows that the medkit was thrown upward and not just
  // placed.
  EXPECT_GT(medkit->GetComponent<eng::Rigidbody>()->velocity().y, 0.0f);
  // The debris has already lived through two steps, so its life time plus 0.1 s surely takes it
  // past its end.
  StepSeconds(PropData::Shipped().debrisLifeTime + 0.1);
  EXPECT_EQ(Count("CrateDebris"), 0);
}

TEST_F(PropTemplatesTest, AStrayBallEndsAfterItsLifeTime) {
  const eng::SceneTemplate* t = eng::Resources::LoadTemplate(PropTemplates::kBallProjectile);
  ASSERT_NE(t, nullptr);
  eng::SceneObject* ball = eng::Instantiate(t, glm::vec3(0, 1, 0), glm::quat(1, 0, 0, 0));
  eng::Ref<eng::SceneObject> ref = ball;
  auto* shot = ball->GetComponent<game::Projectile>();
  ASSERT_NE(shot, nullptr);
  // Left points along +X, so a ball flying the right way gains x.
  shot->direction = game::DIRECTION::Left;
  ASSERT_NE(shot->damage, nullptr);
  EXPECT_GT(shot->damage->damage, 0);
  StepSeconds(0.5);
  // More than 2 units in 0.5 s means an average speed above 4 units a second.
  EXPECT_GT(ball->transform().position().x, 2.0f);  // flies, and does not fall
  EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.01f);
  // 0.5 s have passed already, so the total is the life time plus 0.1 s, just past the end.
  StepSeconds(PropData::Shipped().projectileLifeTime - 0.4);
  EXPECT_FALSE(ref);
}

TEST_F(PropTemplatesTest, TheThrowReleasesTheBallProjectile) {
  auto clip = PropTemplates::ThrowClip(0.2f, 0.5f);
  ASSERT_EQ(clip->events().size(), 1u);
  EXPECT_EQ(clip->events()[0].function, "SpawnProjectile");
  EXPECT_FLOAT_EQ(clip->events()[0].time, 0.2f);
  // The event hands over the template's name as text, the same name under which the ball
  // projectile is loaded, so the two have to stay equal.
  EXPECT_EQ(std::get<std::string>(clip->events()[0].arg), PropTemplates::kBallProjectile);
}

TEST_F(PropTemplatesTest, HandAnchorsSitOnTheHandBone) {
  eng::SceneObject* hand = Create("Hand.R");
  PropTemplates::AddHandAnchors(*hand);
  for (const char* name : {"Gun", "Knife", "Ball"}) {
    eng::SceneObject* anchor = eng::SceneObject::Find(name);
    ASSERT_NE(anchor, nullptr) << name;
    // The find goes by name alone, so the parent check is what ties the anchor to this hand.
    EXPECT_EQ(anchor->transform().parent(), &hand->transform()) << name;
  }
}

TEST_F(PropTemplatesTest, KillBoxesAreTriggersBelowEachEdge) {
  // The pair holds half sizes, so the edges lie at x = 6 and -6 and at z = 4 and -4; the last
  // value is the height the boxes must stay below.
  PropTemplates::AddKillBoxes(scene(), {6, 4}, -1.0f);
  std::vector<glm::vec3> centres;
  for (const auto& o : scene().objects()) {
    if (!o->GetComponent<game::KillBox>()) continue;
    EXPECT_TRUE(o->GetComponent<eng::BoxCollider>()->isTrigger());
    centres.push_back(o->transform().position());
  }
  ASSERT_EQ(centres.size(), 4u);
  int beyondX = 0, beyondZ = 0;
  for (glm::vec3 c : centres) {
    // A box counts for the axis on which its centre lies outside the edge. std::abs folds opposite
    // sides together, so each axis must come to 2.
    EXPECT_LT(c.y, -1.0f);
    beyondX += std::abs(c.x) > 6.0f;
    beyondZ += std::abs(c.z) > 4.0f;
  }
  EXPECT_EQ(beyondX, 2);
  EXPECT_EQ(beyondZ, 2);
}

TEST(PropDataTest, BadDocumentsSayWhatIsWrong) {
  // A short document that passes, with the three weapons and their triggers; keys it leaves out,
  // such as RestoreHP, take defaults.
  nlohmann::json good = nlohmann::json::parse(R"({
    "knife": {"attack": {"animTrigger": "A", "damage": 1}},
    "bat": {"degenerateType": "DEGENERATEONHIT", "attack": {"animTrigger": "B"}},
    "ball": {"attack": {"animTrigger": "C"}}})");
  struct Case {
    const char* path;
    nlohmann::json value;
    std::string error;
  };
  // A number written with an exponent is a floating-point value and is refused by kind where a
  // whole number is wanted, as 1e9 is for damage. Large integers pass that test and fail on range
  // instead: 2147483648 is one more than a 32-bit int can hold, and 4294967297 would turn into an
  // allowed 1 if it were cut to 32 bits first.
  const Case cases[] = {
      {"", nullptr, ""},
      {"/bat/degenerateType", "BREAKS", "bat.degenerateType: DEGENERATEONUSE or DEGENERATEONHIT"},
      {"/knife/timesToUse", 0, "knife.timesToUse: expected a whole number from 1 to 1000"},
      {"/knife/timesToUse", 4294967297, "knife.timesToUse: expected a whole number from 1 to 1000"},
      {"/knife/timesToUse", 2.5, "knife.timesToUse: wrong kind of value"},
      {"/bat/attack/damage", 1e9, "bat.attack.damage: wrong kind of value"},
      {"/RestoreHP", 1e30, "RestoreHP: wrong kind of value"},
      {"/RestoreHP", 2147483648, "RestoreHP: expected a whole number from 1 to 100000"},
      {"/projectileSpeed", 1e6, "projectileSpeed: expected a number from 0.1 to 100"},
      {"/pickUpRange", 1000, "pickUpRange: expected a number from 0.1 to 10"},
      {"/ball/attack/animTrigger", "", "ball.attack.animTrigger: must not be empty"},
      {"/crateSpawnChance", 140, "crateSpawnChance: expected a number from 0 to 100"},
      {"/projectileLifeTime", 0, "projectileLifeTime: expected a number from 0.1 to 60"},
  };
  for (const Case& c : cases) {
    nlohmann::json doc = good;
    // Works on a copy, so faults do not pile up from row to row. Writing through a JSON pointer
    // also creates a key that the good document lacks.
    if (*c.path) doc[nlohmann::json::json_pointer(c.path)] = c.value;
    PropData out;
    EXPECT_EQ(PropData::FromJson(doc, out), c.error) << c.path;
  }
  nlohmann::json noBall = good;
  // Removing a key cannot be written as a row of the table, which only sets values, so a missing
  // weapon is tried by itself.
  noBall.erase("ball");
  PropData out;
  EXPECT_EQ(PropData::FromJson(noBall, out), "ball: expected an object");
}

TEST(PropDataTest, ShippedFileLoadsClean) {
  // Must be alive before Load, or a complaint about the shipped file would go unseen.
  eng::LogCapture log;
  PropData d = PropData::Load(std::string(TURNBUCKLE_DATA_DIR) + "/props.json");
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(d.bat.degenerateType, game::DEGENERATETYPE::DEGENERATEONHIT);
  EXPECT_EQ(d.ball.attack->animTrigger, "ThrowBall");
}

}  // namespace
}  // namespace game_testing
