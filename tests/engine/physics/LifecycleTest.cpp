/*
 * Checks that the physics world copes when game code changes objects at awkward moments:
 * destroying or switching them off inside a callback, loading a scene again, or adding body and
 * collider in either order. OnContact passes callbacks on to lambdas set by each test, so the
 * change is made while contacts are being delivered. The tests then step on and look at what
 * remains through references, counters, positions and queries.
 */
#include <functional>

#include "PhysicsFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collision.h"

namespace eng::test {
namespace {

// Calls back into game code from physics callbacks.
class OnContact : public Component {
 public:
  // Both handlers may stay empty; they are tested before each call, because calling an empty
  // std::function throws.
  std::function<void(Collider*)> onTrigger;
  std::function<void(const Collision&)> onCollision;
  int triggerExits = 0;
  void OnTriggerEnter(Collider* other) override {
    if (onTrigger) onTrigger(other);
  }
  void OnTriggerExit(Collider*) override { ++triggerExits; }
  void OnCollisionEnter(const Collision& c) override {
    if (onCollision) onCollision(c);
  }
};

using Lifecycle = PhysicsFixture;

TEST_F(Lifecycle, KillZoneDestroysWhatFallsIn) {
  SceneObject* zone = Box("KillBox", glm::vec3(0.0f, -2.0f, 0.0f), glm::vec3(10.0f, 1.0f, 10.0f));
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* kill = zone->AddComponent<OnContact>();
  int kills = 0;
  kill->onTrigger = [&](Collider* other) {
    ++kills;
    Destroy(other->gameObject());
  };
  SceneObject* crate = Box("Crate", glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(1.0f));
  Body(crate);
  Ref<SceneObject> crateRef(crate);
  // The crate's underside starts at -0.5 and the zone's top is at -1.5. Falling 1 unit takes about
  // 23 steps, so 40 leave time for a second callback to show up if there were one.
  Step(40);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(crateRef);
  // Destroying the crate inside the zone ends the overlap without an exit callback.
  EXPECT_EQ(kill->triggerExits, 0);
  // The zone itself is a trigger and is left out by Ignore, so an empty result means that the
  // crate's collider has left the world.
  EXPECT_TRUE(Physics::OverlapBox(glm::vec3(0.0f, -2.0f, 0.0f), glm::vec3(5.0f, 0.5f, 5.0f),
                                  glm::quat(1, 0, 0, 0), 1, QueryTriggers::Ignore)
                  .empty());
}

TEST_F(Lifecycle, SwitchingAnObjectOffInsideACallbackIsSafe) {
  SceneObject* floor = Floor();
  auto* floorHook = floor->AddComponent<OnContact>();
  // The crate starts 0.1 above the floor and lands after about 7 steps, within the 10 run below.
  SceneObject* crate = Box("Crate", glm::vec3(0.0f, 0.6f, 0.0f), glm::vec3(1.0f));
  Body(crate);
  auto* crateHook = crate->AddComponent<OnContact>();
  int floorHeard = 0;
  int crateHeard = 0;
  // The floor was made first, so it hears first, and switches the crate off
  // (its body goes) before the crate would be told.
  floorHook->onCollision = [&](const Collision& c) {
    ++floorHeard;
    EXPECT_EQ(c.gameObject, crate);
    crate->SetActive(false);
  };
  crateHook->onCollision = [&](const Collision&) { ++crateHeard; };
  Step(10);
  EXPECT_FALSE(crate->activeSelf());
  EXPECT_EQ(floorHeard, 1);
  // The crate's callback for the same contact must be dropped, since the floor's handler has
  // already switched the crate off.
  EXPECT_EQ(crateHeard, 0);
  crate->SetActive(true);
  Step(10);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 1e-2f);
}

TEST_F(Lifecycle, BodiesGoWithTheirScene) {
  SceneManager::Register("PhysicsLifecycleRing", [](Scene& scene) {
    SceneObject* floor = scene.CreateObject("Floor");
    floor->transform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
    floor->AddComponent<BoxCollider>()->SetSize(glm::vec3(20.0f, 1.0f, 20.0f));
    for (int i = 0; i < 5; ++i) {
      SceneObject* crate = scene.CreateObject("Crate");
      // The crates stand at x = 0, 2, 4, 6 and 8, so they never touch each other and each comes to
      // rest with its centre at 0.5.
      crate->transform().SetPosition(glm::vec3(i * 2.0f, 3.0f, 0.0f));
      crate->AddComponent<BoxCollider>();
      crate->AddComponent<Rigidbody>()->SetVelocity(glm::vec3(0.0f, -1.0f, 0.0f));
    }
  });
  for (int load = 0; load < 3; ++load) {
    ASSERT_TRUE(engine.LoadSceneNow("PhysicsLifecycleRing"));
    Step(60);
    SceneObject* crate = SceneObject::Find("Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 1e-2f) << "load " << load;
    // This spot is inside the third crate, at x = 4. A body left over from an earlier load would
    // rest in the same place and make the count 2 or more.
    EXPECT_EQ(Physics::OverlapSphere(glm::vec3(4.0f, 0.5f, 0.0f), 0.1f).size(), 1u);
  }
}

TEST_F(Lifecycle, BuilderMayAddTheBodyBeforeOrAfterItsColliders) {
  for (bool bodyFirst : {true, false}) {
    SCOPED_TRACE(bodyFirst ? "body first" : "collider first");
    SceneObject* o = Make("Crate", glm::vec3(bodyFirst ? 0.0f : 3.0f, 10.0f, 0.0f));
    engine.BeginBuild();
    if (bodyFirst) o->AddComponent<Rigidbody>();
    o->AddComponent<SphereCollider>();
    if (!bodyFirst) o->AddComponent<Rigidbody>();
    engine.EndBuild();
    Step();
    // A single step of gravity moves the crate only about 0.004 down, but any drop shows that the
    // body is being simulated.
    EXPECT_LT(o->transform().position().y, 10.0f);
    EXPECT_EQ(o->GetComponent<SphereCollider>()->attachedRigidbody(), o->GetComponent<Rigidbody>());
  }
}

}  // namespace
}  // namespace eng::test
