/*
 * Checks the static queries (shape checks, overlaps and rays) and collider bounds against
 * distances worked out by hand in a small ring with a floor, a wall and one enemy. Many tests
 * change a transform, layer or shape and query again without a step, because queries must answer
 * for the objects as they are at that moment. Overlap results are compared in order too, since
 * colliders are expected in the order they were made. The last test runs without a physics world
 * and expects empty answers and one log line for each component.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Objects.h"
#include "engine/core/Rotation.h"

namespace eng::test {
namespace {

// A ring like the fights': floor top at y = 0, a wall whose face is at x = 4.5,
// an enemy standing at x = -3 (capsule radius 0.4, height 1.8).
class Queries : public PhysicsFixture {
 protected:
  Queries() {
    Floor();
    wall = Box("Wall", glm::vec3(5.0f, 1.0f, 0.0f), glm::vec3(1.0f, 2.0f, 10.0f), kEnvironment);
    enemy = Fighter("Enemy", glm::vec3(-3.0f, 0.0f, 0.0f), kEnemy, 0.4f, 1.8f);
  }
  SceneObject* wall;
  SceneObject* enemy;
};

// Queries take bit masks, not layer numbers: layer 11 becomes 2048.
const int kEnvironmentMask = 1 << kEnvironment;
const int kEnemyMask = 1 << kEnemy;

// The fighters' checks with the shape's surface placed `gap` away from what it tests.
struct SurfaceCase {
  const char* name;
  // A positive gap keeps the shapes apart, zero makes them touch, and a negative gap pushes one
  // into the other.
  std::function<bool(float gap)> check;
};

const std::vector<SurfaceCase> kSurfaceCases = {
    {"ground capsule above the floor",
     [](float gap) {
       // Player capsule radius 0.5 centred 1 above the feet: the check reaches 0.1 below them.
       glm::vec3 feet(0.0f, 0.1f + gap, 0.0f);
       // The lower sphere's centre is at 0.1 + gap + 0.4 = 0.5 + gap, so with radius 0.5 its
       // lowest point is exactly gap above the floor.
       return Physics::CheckCapsule(feet + glm::vec3(0, 1, 0), feet + glm::vec3(0, 0.4f, 0), 0.5f,
                                    kEnvironmentMask);
     }},
    {"wall sphere before the wall face",
     [](float gap) {
       // The height of 0.6 keeps the sphere 0.1 clear of the floor, which shares the wall's layer
       // and would otherwise count as a hit.
       return Physics::CheckSphere(glm::vec3(4.5f - 0.5f - gap, 0.6f, 0.0f), 0.5f,
                                   kEnvironmentMask);
     }},
    {"sphere beside the enemy's capsule",
     [](float gap) {
       // The enemy's side is at x = -2.6, and adding the sphere's radius puts its centre at -2.3 +
       // gap. Height 0.9 is halfway up, on the capsule's straight part.
       return Physics::CheckSphere(glm::vec3(-3.0f + 0.4f + 0.3f + gap, 0.9f, 0.0f), 0.3f,
                                   kEnemyMask);
     }},
    {"sphere above the enemy's head",
     [](float gap) {
       return Physics::CheckSphere(glm::vec3(-3.0f, 1.8f + 0.25f + gap, 0.0f), 0.25f, kEnemyMask);
     }},
    {"hit box in front of the enemy",
     [](float gap) {
       return Physics::CheckBox(glm::vec3(-3.0f + 0.4f + 0.5f + gap, 1.0f, 0.0f),
                                glm::vec3(0.5f, 0.5f, 1.0f), glm::quat(1, 0, 0, 0), kEnemyMask);
     }},
    {"turned box corner above the floor",
     [](float gap) {
       glm::quat turned = Rotation::Euler(0.0f, 0.0f, 45.0f);
       // Turned by 45 degrees, the unit cube stands on an edge, and that edge is half the face's
       // diagonal, about 0.707, below the centre.
       float corner = 0.5f * std::sqrt(2.0f);
       return Physics::CheckBox(glm::vec3(1.0f, corner + gap, 1.0f), glm::vec3(0.5f), turned,
                                kEnvironmentMask);
     }},
    {"capsule beside the enemy's capsule",
     [](float gap) {
       float x = -3.0f - 0.4f - 0.5f - gap;
       // The enemy's inner segment runs from y = 0.4 to 1.4 and this one from 0.8 to 1.5. They
       // share heights, so the nearest distance is purely sideways: 0.9 + gap against radii that
       // add up to 0.9.
       return Physics::CheckCapsule(glm::vec3(x, 0.8f, 0.0f), glm::vec3(x, 1.5f, 0.0f), 0.5f,
                                    kEnemyMask);
     }},
    {"lying capsule above the floor",
     [](float gap) {
       return Physics::CheckCapsule(glm::vec3(-1.0f, 0.3f + gap, 2.0f),
                                    glm::vec3(1.0f, 0.3f + gap, 2.0f), 0.3f, kEnvironmentMask);
     }},
};

TEST_F(Queries, ChecksAreExactToTheSurfaces) {
  for (const SurfaceCase& c : kSurfaceCases) {
    EXPECT_FALSE(c.check(0.01f)) << c.name << ", 0.01 apart";
    // Touching counts as a hit; the pass at 0.01 apart shows that no collision margin is added to
    // the shapes.
    EXPECT_TRUE(c.check(0.0f)) << c.name << ", touching";
    EXPECT_TRUE(c.check(-0.01f)) << c.name << ", 0.01 inside";
  }
}

TEST_F(Queries, EnemyGroundCheckFromItsBoundsIsExactToTheFloor) {
  // From the capsule's bounds centre down by half its height less 0.1, with its
  // radius 0.4: the check reaches 0.3 below the feet.
  auto grounded = [&](float gap) {
    // With the feet at 0.3 + gap the bounds centre is at 1.2 + gap. Going down 0.9 - 0.1 = 0.8
    // gives 0.4 + gap, and the radius of 0.4 brings the lowest point to gap.
    enemy->transform().SetPosition(glm::vec3(-3.0f, 0.3f + gap, 0.0f));
    // Read straight after the move, so the bounds must come from the current transform and not
    // from the last step.
    Bounds b = enemy->GetComponent<CapsuleCollider>()->bounds();
    glm::vec3 low = b.center - glm::vec3(0.0f, b.extents.y - 0.1f, 0.0f);
    return Physics::CheckCapsule(b.center, low, 0.4f, kEnvironmentMask);
  };
  EXPECT_FALSE(grounded(0.01f));
  EXPECT_TRUE(grounded(0.0f));
  EXPECT_TRUE(grounded(-0.01f));
}

struct RayCase {
  const char* name;
  glm::vec3 origin;
  glm::vec3 direction;
  float expectedDistance;
  glm::vec3 expectedNormal;
};

TEST_F(Queries, RaysHitAtTheExpectedDistance) {
  Ball("Ball", glm::vec3(8.0f, 0.3f, 3.0f), 0.5f, kEnvironment);
  Fighter("Post", glm::vec3(8.0f, 0.0f, -3.0f), kEnvironment, 0.5f, 2.0f);
  // Both downward rays onto round tops pass 0.13 beside the axis of a shape with radius 0.5. They
  // meet the surface sqrt(0.25 - 0.0169), about 0.483, above the sphere's centre. The normal is
  // that offset divided by the radius, hence 0.13 * 2 = 0.26 and capOffset * 2.
  const float capOffset = std::sqrt(0.25f - 0.13f * 0.13f);
  // The ball's centre is at y = 0.3, while the post's upper cap is centred at 2 - 0.5 = 1.5, which
  // gives distances of about 4.217 and 3.017. The sideways ray starts at x = 6, already behind the
  // wall.
  const std::vector<RayCase> cases = {
      {"down onto the floor", {1.0f, 2.0f, 1.0f}, {0, -1, 0}, 2.0f, {0, 1, 0}},
      {"down onto the wall's top", {5.2f, 3.0f, 1.0f}, {0, -1, 0}, 1.0f, {0, 1, 0}},
      {"along the floor into the wall", {0.0f, 1.0f, 0.0f}, {1, 0, 0}, 4.5f, {-1, 0, 0}},
      {"down onto the ball, off its top",
       {8.13f, 5.0f, 3.0f},
       {0, -1, 0},
       5.0f - 0.3f - capOffset,
       {0.26f, capOffset * 2.0f, 0.0f}},
      {"down onto the post's cap",
       {8.0f, 5.0f, -2.87f},
       {0, -1, 0},
       5.0f - 1.5f - capOffset,
       {0.0f, capOffset * 2.0f, 0.26f}},
      {"sideways into the post", {6.0f, 1.0f, -3.0f}, {1, 0, 0}, 1.5f, {-1, 0, 0}},
      {"an unnormalised direction", {1.0f, 2.0f, 1.0f}, {0, -4, 0}, 2.0f, {0, 1, 0}},
  };
  for (const RayCase& c : cases) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, 10.0f, kEnvironmentMask, hit)) << c.name;
    EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-5f) << c.name;
    // Distance is in world units whatever the length of the direction: (0, -4, 0) from y = 2 must
    // still report 2, not 0.5.
    glm::vec3 expectedPoint = c.origin + glm::normalize(c.direction) * c.expectedDistance;
    EXPECT_NEAR(glm::distance(hit.point, expectedPoint), 0.0f, 1e-5f) << c.name;
    EXPECT_NEAR(glm::distance(hit.normal, c.expectedNormal), 0.0f, 1e-4f) << c.name;
    ASSERT_NE(hit.collider, nullptr) << c.name;
  }
}

TEST_F(Queries, RayStopsAtItsLengthAndItsMask) {
  RaycastHit hit;
  // The floor is exactly 2 below the origin, so a ray of 1.99 misses and one of 2 hits: the far
  // end is included.
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 2, 0), glm::vec3(0, -1, 0), 1.99f, kEnvironmentMask));
  EXPECT_TRUE(Physics::Raycast(glm::vec3(0, 2, 0), glm::vec3(0, -1, 0), 2.0f, kEnvironmentMask));
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 2, 0), glm::vec3(0, -1, 0), 10.0f, kEnemyMask));
  // Starting inside the enemy, the ray goes on to the floor.
  ASSERT_TRUE(Physics::Raycast(glm::vec3(-3.0f, 1.0f, 0.0f), glm::vec3(0, -1, 0), 5.0f,
                               LayerMask::kEverything, hit));
  EXPECT_EQ(hit.collider->gameObject()->name, "Floor");
  EXPECT_NEAR(hit.distance, 1.0f, 1e-5f);
  EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(Queries, OverlapBoxReturnsAnObjectWithTwoCollidersTwice) {
  // Runs once for plain colliders and once with both colliders on one Rigidbody; the answer must
  // not depend on how they are held in the world.
  for (bool withBody : {false, true}) {
    SCOPED_TRACE(withBody ? "on a body" : "static");
    SceneObject* crate = Box("Crate", glm::vec3(0.0f, 3.0f, 0.0f), glm::vec3(1.0f), kDestroyable);
    auto* lid = crate->AddComponent<SphereCollider>();
    lid->SetRadius(0.3f);
    lid->SetCenter(glm::vec3(0.0f, 0.6f, 0.0f));
    if (withBody) Body(crate)->SetUseGravity(false);
    // Spans x 2.5 to 3.5, outside the query box that ends at x = 1, so it must not appear in the
    // result.
    SceneObject* far = Box("Far crate", glm::vec3(3.0f, 3.0f, 0.0f), glm::vec3(1.0f), kDestroyable);
    std::vector<Collider*> found =
        Physics::OverlapBox(glm::vec3(0.0f, 3.0f, 0.0f), glm::vec3(1.0f), glm::quat(1, 0, 0, 0),
                            LayerMask::GetMask("DestroyableObject"));
    // The result has one entry for each collider, not each object. Callers that act once per
    // object have to drop the repeats themselves.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], crate->GetComponent<BoxCollider>());
    EXPECT_EQ(found[1], lid);
    Step();  // also after the step has placed the body
    EXPECT_EQ(Physics::OverlapBox(glm::vec3(0.0f, 3.0f, 0.0f), glm::vec3(1.0f),
                                  glm::quat(1, 0, 0, 0), LayerMask::GetMask("DestroyableObject")),
              found);
    // The next pass builds its crates in the same places, and these would be found as well if they
    // stayed on.
    crate->SetActive(false);
    far->SetActive(false);
  }
}

TEST_F(Queries, OverlapsListCollidersInTheOrderTheyWereMade) {
  std::vector<Collider*> made;
  // Centres 1 apart and sizes of 0.9 leave a gap of 0.1, so the crates stand at x = 2, 1, 0, -1
  // and -2 without touching.
  for (int i = 0; i < 5; ++i) {
    made.push_back(Box("Crate", glm::vec3(2.0f - i, 3.0f, 0.0f), glm::vec3(0.9f), kDestroyable)
                       ->GetComponent<BoxCollider>());
  }
  // Moved after making, so the world's own order differs from the making order.
  made[0]->gameObject()->transform().SetPosition(glm::vec3(-3.0f, 3.0f, 0.0f));
  // The first crate now stands at the far left but must still come first; comparing whole vectors
  // checks the order as well as the members.
  EXPECT_EQ(Physics::OverlapSphere(glm::vec3(0.0f, 3.0f, 0.0f), 10.0f, 1 << kDestroyable), made);
}

TEST_F(Queries, MasksLeaveOutOtherLayers) {
  Fighter("Player", glm::vec3(0.0f), kPlayer);
  Box("Barrel", glm::vec3(0.5f, 0.5f, 0.0f), glm::vec3(0.5f), kDestroyable);
  Fighter("Enemy2", glm::vec3(-0.5f, 0.0f, 0.0f), kEnemy);
  auto namesFound = [](int mask) {
    std::vector<std::string> names;
    // The sphere covers x -1.5 to 1.5 and dips 0.5 into the floor. The ring's own enemy ends at x
    // = -2.6 and the wall starts at 4.5, so neither turns up in any list.
    for (Collider* c : Physics::OverlapSphere(glm::vec3(0.0f, 1.0f, 0.0f), 1.5f, mask)) {
      names.push_back(c->gameObject()->name);
    }
    return names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(namesFound(LayerMask::GetMask("Enemy", "DestroyableObject")),
            (Names{"Barrel", "Enemy2"}));
  EXPECT_EQ(namesFound(LayerMask::GetMask("Player")), (Names{"Player"}));
  EXPECT_EQ(namesFound(LayerMask::GetMask("Environment")), (Names{"Floor"}));
  EXPECT_EQ(namesFound(LayerMask::kNothing), Names{});
}

TEST_F(Queries, ObjectMovedToDefaultIsNoLongerFoundAtOnce) {
  Rigidbody* rb = Body(enemy);
  Step(3);
  // The box spans x -2.7 to -1.5 and overlaps the enemy's side at -2.6 by 0.1.
  glm::vec3 hitCentre(-3.0f + 0.9f, 1.0f, 0.0f);
  glm::vec3 half(0.6f, 0.5f, 1.0f);
  const int hitMask = LayerMask::GetMask("Enemy", "DestroyableObject");
  ASSERT_EQ(Physics::OverlapBox(hitCentre, half, glm::quat(1, 0, 0, 0), hitMask).size(), 1u);
  // A plain assignment with no step after it: the very next query has to notice the new layer.
  enemy->layer = LayerMask::NameToLayer("Default");
  EXPECT_TRUE(Physics::OverlapBox(hitCentre, half, glm::quat(1, 0, 0, 0), hitMask).empty());
  EXPECT_EQ(
      Physics::OverlapBox(hitCentre, half, glm::quat(1, 0, 0, 0), LayerMask::GetMask("Default"))
          .size(),
      1u);
  // The body still stands on the floor afterwards.
  Step(10);
  EXPECT_NEAR(enemy->transform().position().y, 0.0f, 1e-2f);
  EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-2f);
  EXPECT_TRUE(Physics::OverlapBox(hitCentre, half, glm::quat(1, 0, 0, 0), hitMask).empty());
}

TEST_F(Queries, TriggersCanBeLeftOut) {
  SceneObject* zone = Box("Zone", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(2.0f));
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  // Floor, wall and enemy are on other layers, so the zone is the only thing this mask can find.
  const int mask = LayerMask::GetMask("Default");
  EXPECT_EQ(Physics::OverlapSphere(glm::vec3(0, 1, 0), 0.5f, mask).size(), 1u);
  EXPECT_TRUE(
      Physics::OverlapSphere(glm::vec3(0, 1, 0), 0.5f, mask, QueryTriggers::Ignore).empty());
  EXPECT_TRUE(Physics::Raycast(glm::vec3(0, 5, 0), glm::vec3(0, -1, 0), 10.0f, mask));
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 5, 0), glm::vec3(0, -1, 0), 10.0f, mask,
                                QueryTriggers::Ignore));
}

TEST_F(Queries, ChangedShapesAreQueriedAsTheyAreNow) {
  auto* box = wall->GetComponent<BoxCollider>();
  // The sphere reaches x = 4.49, just short of the wall's face at 4.5.
  EXPECT_FALSE(Physics::CheckSphere(glm::vec3(4.0f, 1.0f, 0.0f), 0.49f, kEnvironmentMask));
  // Twice as wide around x = 5, the wall now starts at 4 and takes in the sphere's centre.
  box->SetSize(glm::vec3(2.0f, 2.0f, 10.0f));
  EXPECT_TRUE(Physics::CheckSphere(glm::vec3(4.0f, 1.0f, 0.0f), 0.49f, kEnvironmentMask));
  // The offset moves the box to x 7 to 9, away from the sphere.
  box->SetCenter(glm::vec3(3.0f, 0.0f, 0.0f));
  EXPECT_FALSE(Physics::CheckSphere(glm::vec3(4.0f, 1.0f, 0.0f), 0.49f, kEnvironmentMask));
  // Half as wide: the box now spans x 6 to 7.
  wall->transform().SetLocalScale(glm::vec3(0.5f, 1.0f, 1.0f));
  EXPECT_TRUE(Physics::CheckSphere(glm::vec3(6.0f, 1.0f, 0.0f), 0.01f, kEnvironmentMask));
  // The sphere's near side is at 7.01, just past the scaled box's end at 7. Had the scale changed
  // only the size and not the centre offset, the box would span 7.5 to 8.5 and both checks would
  // fail.
  EXPECT_FALSE(Physics::CheckSphere(glm::vec3(7.5f, 1.0f, 0.0f), 0.49f, kEnvironmentMask));
}

// A fist's trigger box two joints below a fighter's body, found by a query
// first; each case then moves some part of the chain, and the next query must
// see the fist where the move put it.
TEST_F(Queries, QueriesSeeTransformsMovedSinceTheLastQuery) {
  struct MoveCase {
    const char* name;
    std::function<void(SceneObject& body, SceneObject& arm, SceneObject& fist, SceneObject& other)>
        move;
    // Worked out from the chain: the arm is 1.5 above the body and the fist 0.5 beside the arm.
    // Raising the arm by 90 degrees turns that 0.5 upwards to y = 2, doubling its scale makes it
    // 1, and under the other parent the kept local offset gives 5.5.
    glm::vec3 fistAfter;
  };
  const std::vector<MoveCase> cases = {
      {"body placed elsewhere",
       [](auto& body, auto&, auto&, auto&) {
         body.transform().SetPosition({2, 0, 0});
       },
       {2.5f, 1.5f, 0}},
      {"body turned",
       [](auto& body, auto&, auto&, auto&) {
         body.transform().SetRotation(Rotation::Euler(0, 180, 0));
       },
       {-0.5f, 1.5f, 0}},
      {"arm raised",
       [](auto&, auto& arm, auto&, auto&) {
         arm.transform().SetLocalRotation(Rotation::Euler(0, 0, 90));
       },
       {0, 2.0f, 0}},
      {"arm scaled",
       [](auto&, auto& arm, auto&, auto&) { arm.transform().SetLocalScale(glm::vec3(2.0f)); },
       {1.0f, 1.5f, 0}},
      {"fist moved",
       [](auto&, auto&, auto& fist, auto&) {
         fist.transform().SetLocalPosition({-0.5f, 0, 0});
       },
       {-0.5f, 1.5f, 0}},
      {"fist under another parent",
       [](auto&, auto&, auto& fist, auto& other) {
         fist.transform().SetParent(&other.transform(), false);
       },
       {5.5f, 0, 0}},
  };
  const int fistMask = LayerMask::GetMask("Player");
  const glm::vec3 fistBefore(0.5f, 1.5f, 0.0f);
  Step();  // the ring is in the world before the fighters join it
  for (const MoveCase& c : cases) {
    SceneObject* body = Fighter("Body", glm::vec3(0.0f), kEnemy, 0.3f, 1.0f);
    Body(body)->SetUseGravity(false);
    SceneObject* arm = engine.activeScene().CreateObject("Arm", &body->transform());
    arm->transform().SetLocalPosition({0, 1.5f, 0});
    SceneObject* fist = engine.activeScene().CreateObject("Fist", &arm->transform());
    fist->transform().SetLocalPosition({0.5f, 0, 0});
    // A layer of its own keeps the body's capsule out of the fist queries.
    fist->layer = kPlayer;
    auto* box = fist->AddComponent<BoxCollider>();
    box->SetSize(glm::vec3(0.2f));
    box->SetIsTrigger(true);
    SceneObject* other = Make("Other", {5, 0, 0});
    Step();
    // The probe's radius is 0.05 and the expected places are at least 0.5 from the old one, so a
    // fist can't be found at both.
    ASSERT_EQ(Physics::OverlapSphere(fistBefore, 0.05f, fistMask).size(), 1u) << c.name;

    c.move(*body, *arm, *fist, *other);
    EXPECT_TRUE(Physics::OverlapSphere(fistBefore, 0.05f, fistMask).empty()) << c.name;
    EXPECT_EQ(Physics::OverlapSphere(c.fistAfter, 0.05f, fistMask).size(), 1u) << c.name;
    // Both are destroyed because the last case hangs the fist under other. A fist left behind
    // would make the next case's first query find two.
    for (SceneObject* o : {body, other}) Destroy(o);
    Step();
  }
}

struct BoundsCase {
  const char* name;
  glm::quat rotation;
  glm::vec3 scale;
  glm::vec3 expectedCentre;
  glm::vec3 expectedExtents;
};

TEST_F(Queries, ColliderBoundsFollowTheTransform) {
  // Sine and cosine of 45 degrees, for the tilted case. The centre, 0.9 above the feet, turns to
  // 0.9 * s in y and z; the half segment of 0.5 shrinks to 0.5 * s, and the radius of 0.4 is added
  // in full because round ends look the same from each side.
  const float s = std::sqrt(0.5f);
  const std::vector<BoundsCase> cases = {
      {"standing", glm::quat(1, 0, 0, 0), glm::vec3(1.0f), {-3.0f, 0.9f, 0.0f}, {0.4f, 0.9f, 0.4f}},
      {"lying along X",
       Rotation::Euler(0, 0, 90),
       glm::vec3(1.0f),
       {-3.9f, 0.0f, 0.0f},
       {0.9f, 0.4f, 0.4f}},
      {"tilted 45 degrees",
       Rotation::Euler(45, 0, 0),
       glm::vec3(1.0f),
       {-3.0f, 0.9f * s, 0.9f * s},
       {0.4f, 0.5f * s + 0.4f, 0.5f * s + 0.4f}},
      {"doubled", glm::quat(1, 0, 0, 0), glm::vec3(2.0f), {-3.0f, 1.8f, 0.0f}, {0.8f, 1.8f, 0.8f}},
  };
  auto* capsule = enemy->GetComponent<CapsuleCollider>();
  for (const BoundsCase& c : cases) {
    // The object turns about its feet, not its middle, so lying down moves the bounds centre from
    // y = 0.9 to x = -3.9.
    enemy->transform().SetRotation(c.rotation);
    enemy->transform().SetLocalScale(c.scale);
    Bounds b = capsule->bounds();
    EXPECT_NEAR(glm::distance(b.center, c.expectedCentre), 0.0f, 1e-5f) << c.name;
    EXPECT_NEAR(glm::distance(b.extents, c.expectedExtents), 0.0f, 1e-5f) << c.name;
  }
}

TEST(QueriesWithoutWorld, FindNothingAndSaySo) {
  // This test doesn't use the fixture, so it has to reset the clock itself.
  Time::Reset();
  LogCapture log;
  Engine engine;
  SceneObject* o = engine.activeScene().CreateObject("Crate");
  o->AddComponent<BoxCollider>();
  o->AddComponent<Rigidbody>();
  engine.Frame(kStep);
  EXPECT_EQ(log.Count("Crate: no PhysicsWorld in the engine; its collider does nothing"), 1);
  EXPECT_EQ(log.Count("Crate: no PhysicsWorld in the engine; its Rigidbody does nothing"), 1);
  // Switching the object off and on again must not write the message a second time.
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(log.Count("Crate: no PhysicsWorld in the engine; its collider does nothing"), 1);
  EXPECT_TRUE(Physics::OverlapSphere(glm::vec3(0.0f), 5.0f).empty());
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 5, 0), glm::vec3(0, -1, 0)));
  // The frame above ran without a world, so no gravity reached the body and its velocity still
  // reads zero.
  EXPECT_EQ(o->GetComponent<Rigidbody>()->velocity(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace eng::test
