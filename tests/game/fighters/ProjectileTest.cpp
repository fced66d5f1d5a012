/*
 * Fires one shot along x past three objects, checking which of them takes the hit and whether the
 * shot outlives it. The test runs twice in one scene, with destroyOnHit off and then on, so each
 * pass clears away what it made before the next one counts anything.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "game/fighters/ItemFixture.h"
#include "game/fighters/Projectile.h"

namespace {

using game::DIRECTION;
using game_testing::DamageCounter;

class ProjectileTest : public game_testing::ItemFixture {
 protected:
  game::Projectile* Shot(bool destroyOnHit) {
    engine->BeginBuild();
    eng::SceneObject* o = Create("Ball");
    o->transform().SetPosition(glm::vec3(0.0f, 1.0f, 0.0f));
    o->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
    o->AddComponent<eng::SphereCollider>()->SetRadius(0.1f);
    auto* shot = o->AddComponent<game::Projectile>();
    shot->speed = 5.0f;
    // Left is the side of positive x here: the test expects a velocity of +5 along x.
    shot->direction = DIRECTION::Left;
    shot->destroyOnHit = destroyOnHit;
    shot->EffectOnSpawn = &sparkle;
    shot->damage = Record("Throw", 4);
    engine->EndBuild();
    return shot;
  }
};

TEST_F(ProjectileTest, AShotHitsOnlyOpponentsAndFliesOnUnlessDestroyedOnHit) {
  for (bool destroyOnHit : {false, true}) {
    SCOPED_TRACE(destroyOnHit ? "destroyed on hit" : "flying on");
    DamageCounter* bystander = Target(glm::vec3(1.0f, 0.0f, 0.0f));
    bystander->gameObject()->tag = "Untagged";
    DamageCounter* opponent = Target(glm::vec3(2.0f, 0.0f, 0.0f));
    // This object has the enemy tag and a collider but no damage counter. It stands at x = 1.5,
    // before the opponent at 2, so a shot that ended on it would never land the expected hit.
    eng::SceneObject* plainEnemy = Create("Post");
    plainEnemy->tag = "Enemy";
    plainEnemy->transform().SetPosition(glm::vec3(1.5f, 1.0f, 0.0f));
    plainEnemy->AddComponent<eng::BoxCollider>()->SetSize(glm::vec3(0.4f));
    game::Projectile* shot = Shot(destroyOnHit);
    // Taken now, because with destroyOnHit set the shot no longer exists when the record is
    // compared.
    game::DamageObject* record = shot->damage.get();
    const double t0 = eng::Time::time;
    Frames();
    ASSERT_EQ(CountOf("Sparkle"), 1);
    EXPECT_TRUE(shot->GetComponent<eng::SphereCollider>()->isTrigger());

    RunTo(t0 + 0.7);  // past all three
    EXPECT_EQ(bystander->hits, 0);
    ASSERT_EQ(opponent->hits, 1);
    EXPECT_EQ(opponent->last, record);
    if (destroyOnHit) {
      EXPECT_EQ(CountOf("Ball"), 0);
    } else {
      ASSERT_EQ(CountOf("Ball"), 1);
      glm::vec3 p = shot->transform().position();
      // At 5 units a second the shot is near x = 3.5 after 0.7 s; the tolerance of 0.15 allows for
      // 0.03 s of flight.
      EXPECT_NEAR(p.x, 5.0f * static_cast<float>(eng::Time::time - t0), 0.15f);
      EXPECT_NEAR(p.y, 1.0f, 1e-3f);
      EXPECT_NEAR(shot->GetComponent<eng::Rigidbody>()->velocity().x, 5.0f, 1e-3f);
      eng::Destroy(shot->gameObject());
    }
    for (eng::SceneObject* o : {bystander->gameObject(), opponent->gameObject(), plainEnemy}) {
      eng::Destroy(o);
    }
    eng::Destroy(Named("Sparkle"));
    Frames();
  }
}

}  // namespace
