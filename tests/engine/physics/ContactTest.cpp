/*
 * Runs bodies through the physics step and checks when trigger and collision callbacks fire, how
 * often, and what they carry. A ContactLog added to an object turns each callback into an entry
 * with the other object's name and the step number, and the tests read counts, order and steps
 * from those entries. Speeds, sizes and distances are chosen so that the step of a first touch can
 * be worked out by hand from the 0.02 s frame.
 */
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/Collision.h"

namespace eng::test {
namespace {

// Writes down every physics callback its object receives.
class ContactLog : public Component {
 public:
  struct Entry {
    std::string what;
    std::string other;
    // Numbered from 0, so the 13th step of a test is recorded as 12.
    int step;
  };

  void OnTriggerEnter(Collider* other) override { Add("trigger enter", other); }
  void OnTriggerExit(Collider* other) override { Add("trigger exit", other); }
  void OnCollisionEnter(const Collision& c) override {
    Add("collision enter", c.collider);
    // Collision is copied because the reference belongs to the caller. Setting last here too means
    // it is filled even when no stay follows.
    first = last = c;
  }
  void OnCollisionStay(const Collision& c) override {
    Add("collision stay", c.collider);
    last = c;
  }

  int Count(const std::string& what) const {
    int n = 0;
    for (const Entry& e : entries) n += e.what == what;
    return n;
  }

  std::vector<Entry> entries;
  Collision first;  // of the last collision enter
  Collision last;

 private:
  // The name is copied into the entry, so the log stays readable after the other object is gone.
  void Add(const char* what, Collider* other) {
    entries.push_back({what, other->gameObject()->name, Time::physicsStepCount});
  }
};

using Contacts = PhysicsFixture;

// A shot flying along X through a kill zone, then back, then stopping inside it.
TEST_F(Contacts, TriggerEnterFiresOncePerEntryAndNotAgainWhileInside) {
  // The zone spans x 1.5 to 2.5. At 5 units a second the shot moves 0.1 per step, so it can't jump
  // across the zone between two steps.
  SceneObject* zone = Box("KillZone", glm::vec3(2.0f, 1.0f, 0.0f), glm::vec3(1.0f));
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* zoneLog = zone->AddComponent<ContactLog>();
  SceneObject* shot = Ball("Shot", glm::vec3(0.0f, 1.0f, 0.0f), 0.2f);
  Rigidbody* rb = Body(shot);
  rb->SetUseGravity(false);
  auto* shotLog = shot->AddComponent<ContactLog>();

  rb->SetVelocity(glm::vec3(5.0f, 0.0f, 0.0f));
  Step(40);  // through the zone to x = 4
  EXPECT_EQ(zoneLog->Count("trigger enter"), 1);
  EXPECT_EQ(zoneLog->Count("trigger exit"), 1);
  rb->SetVelocity(glm::vec3(-5.0f, 0.0f, 0.0f));
  Step(20);  // back to x = 2, the zone's middle
  rb->SetVelocity(glm::vec3(0.0f));
  // Resting inside for 30 steps must add nothing: the second enter has no exit, which leaves 2
  // enters and 1 exit.
  Step(30);
  EXPECT_EQ(zoneLog->Count("trigger enter"), 2);
  EXPECT_EQ(zoneLog->Count("trigger exit"), 1);
  EXPECT_EQ(zoneLog->entries.back().other, "Shot");
  // The other side hears the same, naming the zone.
  EXPECT_EQ(shotLog->Count("trigger enter"), 2);
  EXPECT_EQ(shotLog->Count("trigger exit"), 1);
  EXPECT_EQ(shotLog->entries.front().other, "KillZone");
  EXPECT_EQ(zoneLog->Count("collision enter") + zoneLog->Count("collision stay"), 0);
}

TEST_F(Contacts, TriggerEntryStepIsTheFirstStepThatOverlaps) {
  SceneObject* zone = Box("Zone", glm::vec3(1.0f, 1.0f, 0.0f), glm::vec3(1.0f));
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* log = zone->AddComponent<ContactLog>();
  SceneObject* shot = Ball("Shot", glm::vec3(0.0f, 1.0f, 0.0f), 0.25f);
  Rigidbody* rb = Body(shot);
  rb->SetUseGravity(false);
  rb->SetVelocity(glm::vec3(1.0f, 0.0f, 0.0f));
  // The shot's front reaches the zone's face (x = 0.5) after 0.25 s, the 13th step.
  Step(20);
  ASSERT_EQ(log->Count("trigger enter"), 1);
  // The shot's front is at 0.25 + 0.02 per step: 0.49 after 12 steps and 0.51 after 13, and the
  // 13th step has number 12.
  EXPECT_EQ(log->entries.front().step, 12);
}

TEST_F(Contacts, TriggersNeedABodyOnOneSide) {
  SceneObject* zone = Box("Zone", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(2.0f));
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* log = zone->AddComponent<ContactLog>();
  // The crate lies wholly inside the zone, but neither of them has a Rigidbody, so the overlap
  // reports nothing.
  Box("Crate", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(1.0f));
  Step(3);
  EXPECT_TRUE(log->entries.empty());
  // A kinematic body is enough.
  SceneObject* lift = Box("Lift", glm::vec3(0.5f, 1.0f, 0.0f), glm::vec3(1.0f));
  Body(lift)->SetIsKinematic(true);
  Step(3);
  // The count stays at 1 because only the lift is reported; the crate is still inside and still
  // has no body.
  EXPECT_EQ(log->Count("trigger enter"), 1);
}

TEST_F(Contacts, TriggersFollowTheCollisionMatrix) {
  SceneObject* zone = Box("Zone", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(2.0f), kEnvironment);
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* log = zone->AddComponent<ContactLog>();
  LayerMask::IgnoreLayerCollision(kPlayer, kEnvironment);
  SceneObject* player = Ball("Player", glm::vec3(0.0f, 1.0f, 0.0f), 0.3f, kPlayer);
  Body(player)->SetUseGravity(false);
  Step(3);
  EXPECT_TRUE(log->entries.empty());
  // The ball has been sitting in the zone all along. Allowing the pair must take effect on an
  // overlap that already exists, without the ball moving out and in again.
  LayerMask::IgnoreLayerCollision(kPlayer, kEnvironment, false);
  Step();
  EXPECT_EQ(log->Count("trigger enter"), 1);
}

TEST_F(Contacts, CollisionStayFiresEveryStepWhileTouching) {
  SceneObject* floor = Floor();
  auto* floorLog = floor->AddComponent<ContactLog>();
  SceneObject* bag = Box("PunchingBag", glm::vec3(0.0f, 1.5f, 0.0f), glm::vec3(1.0f));
  Body(bag);
  auto* bagLog = bag->AddComponent<ContactLog>();
  Step(50);  // falls 1 unit in about 0.45 s, then rests
  ASSERT_EQ(bagLog->Count("collision enter"), 1);
  // Steps run from 0 to 49, so a first touch at step t gives one enter and 49 - t stays, 50 - t
  // entries in all. With t = 22 that is 28.
  int touchStep = bagLog->entries.front().step;
  EXPECT_GT(touchStep, 15);
  EXPECT_LT(touchStep, 30);
  // One stay on every step after the first touch, and nothing else.
  ASSERT_EQ(bagLog->entries.size(), static_cast<std::size_t>(50 - touchStep));
  for (std::size_t i = 1; i < bagLog->entries.size(); ++i) {
    EXPECT_EQ(bagLog->entries[i].what, "collision stay");
    // Entry i must fall exactly i steps after the touch, so a skipped step or two stays in one
    // step would both fail here.
    EXPECT_EQ(bagLog->entries[i].step, touchStep + static_cast<int>(i));
  }
  EXPECT_EQ(floorLog->entries.size(), bagLog->entries.size());
  // What the bag hears about the floor.
  const Collision& c = bagLog->last;
  EXPECT_EQ(c.gameObject, floor);
  EXPECT_EQ(c.collider, floor->GetComponent<BoxCollider>());
  EXPECT_EQ(c.rigidbody, nullptr);
  ASSERT_FALSE(c.contacts.empty());
  for (const ContactPoint& p : c.contacts) {
    // Normals point from the other object towards the one being told: up for the bag, and down in
    // the floor's own log below.
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(p.point.y, 0.0f, 1e-2f);
    EXPECT_EQ(p.thisCollider, bag->GetComponent<BoxCollider>());
  }
  EXPECT_EQ(floorLog->last.gameObject, bag);
  EXPECT_NEAR(floorLog->last.contacts.front().normal.y, -1.0f, 1e-4f);
}

TEST_F(Contacts, LiftingTheBodyOffEndsTheStays) {
  Floor();
  // The bag's underside starts at y = 0, on the floor, so the enter comes in step 0.
  SceneObject* bag = Box("PunchingBag", glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(1.0f));
  Body(bag);
  auto* log = bag->AddComponent<ContactLog>();
  Step(5);
  ASSERT_EQ(log->Count("collision enter"), 1);
  bag->transform().SetPosition(glm::vec3(0.0f, 5.0f, 0.0f));
  Step(5);
  // Step 0 is the enter and steps 1 to 4 are the stays. The five steps after the move add no
  // entry, so the last one still carries step 4.
  EXPECT_EQ(log->Count("collision stay"), 4);
  EXPECT_EQ(log->entries.back().step, 4);
}

TEST_F(Contacts, FirstImpactReportsTheApproachSpeed) {
  Floor();
  SceneObject* ball = Ball("Ball", glm::vec3(0.0f, 3.0f, 0.0f), 0.5f);
  Rigidbody* rb = Body(ball);
  rb->SetVelocity(glm::vec3(0.0f, -5.0f, 0.0f));
  auto* log = ball->AddComponent<ContactLog>();
  // The ball's underside starts 2.5 above the floor. At 5 units a second plus gravity it lands
  // after about 0.37 s, near step 18, which leaves about 20 steps for it to come to rest.
  Step(40);
  ASSERT_EQ(log->Count("collision enter"), 1);
  ASSERT_EQ(log->entries.front().what, "collision enter");
  // Seen from the ball the floor comes up at it, faster than it was thrown.
  EXPECT_GT(log->first.relativeVelocity.y, 5.0f);
  EXPECT_NEAR(log->first.relativeVelocity.x, 0.0f, 1e-5f);
  // Once it rests, nothing moves.
  EXPECT_NEAR(glm::length(log->last.relativeVelocity), 0.0f, 0.05f);
}

TEST_F(Contacts, ChildTriggerOfABodyTellsTheBodysObjectToo) {
  SceneObject* player = Ball("Player", glm::vec3(0.0f, 1.0f, 0.0f), 0.3f, kPlayer);
  Body(player)->SetUseGravity(false);
  auto* playerLog = player->AddComponent<ContactLog>();
  SceneObject* reach = Make("Reach", glm::vec3(0.0f), kPlayer);
  // With false the local position is kept, so the reach sits at the player's centre and moves
  // along with it.
  reach->transform().SetParent(&player->transform(), false);
  auto* sphere = reach->AddComponent<SphereCollider>();
  sphere->SetRadius(1.0f);
  sphere->SetIsTrigger(true);
  auto* reachLog = reach->AddComponent<ContactLog>();
  // The item's near face is at x = 1.25. The reach ends at 1.0 now and at 1.5 once the player
  // stands at 0.5, while the player's own ball only gets to 0.8. The enter can therefore come only
  // from the child trigger.
  SceneObject* item = Box("Item", glm::vec3(1.5f, 1.0f, 0.0f), glm::vec3(0.5f));
  Step();
  // The body's own ball is inside the reach but belongs to the same body; the item is out of reach.
  EXPECT_TRUE(reachLog->entries.empty());
  player->transform().SetPosition(glm::vec3(0.5f, 1.0f, 0.0f));
  Step();
  ASSERT_EQ(reachLog->Count("trigger enter"), 1);
  EXPECT_EQ(reachLog->entries.front().other, "Item");
  EXPECT_EQ(playerLog->Count("trigger enter"), 1);
  EXPECT_EQ(item->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
  // The child has no Rigidbody of its own and counts as part of the parent's body. That is why the
  // static item can set it off and why the player's log gets an entry as well.
  EXPECT_EQ(sphere->attachedRigidbody(), player->GetComponent<Rigidbody>());
}

}  // namespace
}  // namespace eng::test
