/*
 * Drives animators through small state graphs, one fixed frame at a time, and checks the resulting
 * state, events, behaviour hooks and root motion. The usual path is a controller built in the
 * test, MakeAnimator to put it on a new model beside a Receiver, a parameter set, then Frames to
 * let the animation system act on it. What the clips and hooks call ends up as counts in the
 * Receiver. Parameters take effect in the frame after they are set, so tests step at least once
 * before they read the state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AnimationFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/PathMover.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"

namespace eng::testing {
namespace {

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop = false) {
  return std::make_shared<AnimationClip>(name, length, loop);
}

// Sends "Ready" to the animator's object when its state is left, if asked to.
class NotifyOnExit : public StateMachineBehaviour {
 public:
  explicit NotifyOnExit(bool notify) : notify_(notify) {}
  void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override {
    // The info passed in describes the state being left, not the one being entered.
    lastLeft = info.name;
    lastLayer = layer;
    if (notify_) animator.gameObject()->SendMessage("Ready");
  }
  std::string lastLeft;
  int lastLayer = -1;

 private:
  bool notify_;
};

// Tells one entry into a state from repeated ones, which the state's name alone cannot show.
class CountEnters : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++enters; }
  int enters = 0;
};

class AnimatorTest : public AnimationFixture {
 protected:
  // Idle -(Punch)-> Attack (0.5 s, event "Hit" at 0.25) -(end)-> Idle.
  std::shared_ptr<AnimatorController> AttackController(bool notifyOnExit = false) {
    auto c = std::make_shared<AnimatorController>("fighter");
    c->AddTrigger("Punch");
    c->AddState("Idle", Clip("idle", 1.0f, true));
    auto attack = Clip("punch", 0.5f);
    attack->Event(0.25f, "Hit");
    // The flag is passed on to the NotifyOnExit constructor. A behaviour is declared on the shared
    // controller, but each animator gets an instance of its own.
    c->AddState("Attack", attack).AddBehaviour<NotifyOnExit>(notifyOnExit);
    c->AddTransition("Idle", "Attack").If("Punch");
    // Exit time counts in clip lengths, so 1 means one full play, here 0.5 s.
    c->AddTransition("Attack", "Idle").ExitTime(1.0f);
    return c;
  }

  // Repoints receiver at the new model. Models made earlier in a test stay in the scene and keep
  // running, so a test that needs an older receiver must save the pointer before it calls this
  // again.
  Animator* MakeAnimator(std::shared_ptr<const AnimatorController> controller) {
    SceneObject* model = CreateObject("Model");
    receiver = model->AddComponent<Receiver>();
    Animator* a = model->AddComponent<Animator>();
    a->controller = std::move(controller);
    return a;
  }

  std::string State(Animator* a) { return a->GetCurrentAnimatorStateInfo().name; }

  Receiver* receiver = nullptr;
};

TEST_F(AnimatorTest, TriggerStartsTheAttackAndItsEndReturnsToIdle) {
  Animator* a = MakeAnimator(AttackController());
  Frames(3);
  EXPECT_EQ(State(a), "Idle");

  a->SetTrigger("Punch");
  // This frame only enters Attack, at time 0. The 29 frames that follow advance it to 29/60 s,
  // which is 29/30 of the clip.
  Frames(1);
  EXPECT_EQ(State(a), "Attack");
  Frames(29);
  EXPECT_EQ(State(a), "Attack");
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 29.0f / 30.0f, 1e-3f);
  // The first of these reaches the clip's end; the second leaves room for rounding before Idle is
  // expected.
  Frames(2);
  EXPECT_EQ(State(a), "Idle");
  // The trigger was used up: idle does not start another attack.
  Frames(10);
  EXPECT_EQ(State(a), "Idle");
}

TEST_F(AnimatorTest, TriggerNoTransitionUsesStaysSetUntilReset) {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Kick");
  c->AddState("Idle");
  c->AddState("Walk");
  c->AddState("Kick");
  // Only Walk has a transition that uses Kick, so a trigger set in Idle finds no taker and stays
  // set.
  c->AddTransition("Walk", "Kick").If("Kick");

  for (bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "reset before walking" : "left set");
    Animator* a = MakeAnimator(c);
    a->SetTrigger("Kick");
    Frames(5);
    EXPECT_EQ(State(a), "Idle");
    if (reset) a->ResetTrigger("Kick");
    // Entering Walk puts the waiting trigger in reach of its transition, so the next frame goes on
    // to Kick unless the trigger was reset.
    a->Play("Walk");
    Frames(1);
    EXPECT_EQ(State(a), reset ? "Walk" : "Kick");
  }
}

TEST_F(AnimatorTest, BoolHoldsTheStateUntilCleared) {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Defend");
  c->AddState("Idle");
  c->AddState("Defend", Clip("block", 0.3f));
  c->AddTransition("Idle", "Defend").If("Defend");
  // With no exit time, the bool alone ends the state, and the block clip may run out long before.
  c->AddTransition("Defend", "Idle").IfNot("Defend");
  Animator* a = MakeAnimator(c);

  a->SetBool("Defend", true);
  Frames(1);
  EXPECT_EQ(State(a), "Defend");
  Frames(120);  // far past the clip's end
  EXPECT_EQ(State(a), "Defend");
  EXPECT_TRUE(a->GetBool("Defend"));

  a->SetBool("Defend", false);
  Frames(1);
  EXPECT_EQ(State(a), "Idle");
}

TEST_F(AnimatorTest, NumberConditions) {
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("MovementSpeed");
  c->AddInteger("Combo");
  c->AddState("Idle");
  c->AddState("Walk");
  c->AddState("Finisher");
  // Greater is strict: a speed of exactly 0.1 stays in Idle.
  c->AddTransition("Idle", "Walk").Greater("MovementSpeed", 0.1f);
  c->AddTransition("Walk", "Idle").Less("MovementSpeed", 0.1f);
  // Applies from whichever state is current. ToSelf(false) keeps it from entering Finisher again
  // while Combo remains 3.
  c->AddAnyStateTransition("Finisher").Equals("Combo", 3).ToSelf(false);

  struct Case {
    float speed;
    int combo;
    const char* expected;
  };
  const Case cases[] = {
      {0.0f, 0, "Idle"}, {0.1f, 0, "Idle"},     {3.0f, 0, "Walk"},
      {3.0f, 2, "Walk"}, {0.0f, 3, "Finisher"},
  };
  // A fresh animator per case starts in Idle with default parameters, so no case depends on the
  // one before.
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "speed " << k.speed << " combo " << k.combo);
    Animator* a = MakeAnimator(c);
    a->SetFloat("MovementSpeed", k.speed);
    a->SetInteger("Combo", k.combo);
    Frames(2);
    EXPECT_EQ(State(a), k.expected);
  }
}

// The hit frame at 0.25 s of the 0.5 s attack fires once per play, whatever the frame length.
class AttackEventTest : public AnimatorTest, public ::testing::WithParamInterface<float> {};

TEST_P(AttackEventTest, HitEventFiresOncePerPlay) {
  const float dt = GetParam();
  Animator* a = MakeAnimator(AttackController());
  for (int play = 1; play <= 2; ++play) {
    a->SetTrigger("Punch");
    Frames(1, dt);
    ASSERT_EQ(State(a), "Attack");
    // The cap turns a state that is never left into a failed check instead of an endless loop. The
    // longest case needs about 31 frames.
    for (int i = 0; i < 200 && State(a) == "Attack"; ++i) Frames(1, dt);
    EXPECT_EQ(State(a), "Idle");
    // Hits add up over both plays, so a missed event and a doubled one both show. Frames of 0.25 s
    // land exactly on the event; frames of 0.3 s step over it, from 0 to 0.3, and then past the
    // clip's end.
    EXPECT_EQ(receiver->hits, play);
  }
}

// The lengths range from many frames per clip to two, including one that hits the event time
// exactly and one that does not divide the clip evenly.
INSTANTIATE_TEST_SUITE_P(FrameLengths, AttackEventTest,
                         ::testing::Values(1.0f / 60.0f, 1.0f / 30.0f, 0.25f, 0.3f));

TEST_F(AnimatorTest, LoopingClipFiresItsEventOncePerCycle) {
  auto c = std::make_shared<AnimatorController>();
  auto walk = Clip("walk", 0.5f, true);
  walk->Event(0.25f, "Say", std::string("step"));
  c->AddState("Walk", walk);

  struct Case {
    float dt;
    int frames;
  };
  // 120 frames make 2.0 s and 7 of 0.3 s make 2.1 s. Both lie past the fourth step at 1.75 s and
  // short of the fifth at 2.25 s.
  for (const Case& k : {Case{kFrame, 120}, Case{0.3f, 7}}) {
    SCOPED_TRACE(k.dt);
    Animator* a = MakeAnimator(c);
    (void)a;
    Frames(k.frames, k.dt);
    // Steps at 0.25, 0.75, 1.25 and 1.75 s.
    EXPECT_EQ(receiver->words, std::vector<std::string>(4, "step"));
  }
}

TEST_F(AnimatorTest, ExitHookRunsOnlyWhenLeavingAStateThatAsksForIt) {
  for (bool notify : {true, false}) {
    SCOPED_TRACE(notify ? "notifying state" : "silent state");
    Animator* a = MakeAnimator(AttackController(notify));
    a->SetTrigger("Punch");
    // 10 frames are well inside the 30-frame attack; the 30 after them carry it past the end.
    Frames(10);
    EXPECT_EQ(receiver->readies, 0) << "still in the state";
    Frames(30);
    ASSERT_EQ(State(a), "Idle");
    EXPECT_EQ(receiver->readies, notify ? 1 : 0);

    // The hook runs in both cases and records the state it left; the flag decides only whether the
    // message is sent.
    auto* hook = a->GetBehaviour<NotifyOnExit>("Attack");
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->lastLeft, "Attack");
    EXPECT_EQ(hook->lastLayer, 0);
  }
}

TEST_F(AnimatorTest, BehavioursBelongToEachAnimator) {
  auto c = AttackController(true);
  Animator* first = MakeAnimator(c);
  // Saved here because the next MakeAnimator call overwrites receiver.
  Receiver* firstReceiver = receiver;
  Animator* second = MakeAnimator(c);
  first->SetTrigger("Punch");
  Frames(40);
  EXPECT_EQ(firstReceiver->readies, 1);
  // The second animator shares the controller but got no trigger, so its object must hear nothing
  // of the first one's exit.
  EXPECT_EQ(receiver->readies, 0);
  EXPECT_NE(first->GetBehaviour<NotifyOnExit>("Attack"),
            second->GetBehaviour<NotifyOnExit>("Attack"));
}

TEST_F(AnimatorTest, PlayFromAnEventWaitsForThePassToEnd) {
  auto c = std::make_shared<AnimatorController>();
  auto clip = Clip("a", 1.0f);
  // Both events are due at time 0, with Jump first, so Hit is still waiting when Jump asks for the
  // other state.
  clip->Event(0.0f, "Jump").Event(0.0f, "Hit");
  c->AddState("A", clip);
  c->AddState("B").AddBehaviour<CountEnters>();

  class Jumper : public Component {
   public:
    Jumper() { Expose("Jump", &Jumper::Jump); }
    // Calls Play while the animator is still handing out events. A switch made on the spot would
    // cut off the events left in that pass.
    void Jump() { GetComponent<Animator>()->Play("B"); }
  };
  Animator* a = MakeAnimator(c);
  a->gameObject()->AddComponent<Jumper>();
  Frames(1);
  EXPECT_EQ(State(a), "B");
  EXPECT_EQ(receiver->hits, 1) << "the rest of the pass still ran";
  // The deferred switch happens within the same frame and enters B a single time.
  EXPECT_EQ(a->GetBehaviour<CountEnters>("B")->enters, 1);
}

TEST_F(AnimatorTest, UnknownParameterIsLoggedOnceAndIgnored) {
  LogCapture log;
  Animator* a = MakeAnimator(AttackController());
  a->SetTrigger("Kick");
  a->SetTrigger("Kick");
  // The name exists but with another kind, which is reported like an unknown one. The trigger must
  // not be set by it, or the frames below would leave Idle.
  a->SetBool("Punch", true);  // a trigger, not a bool
  EXPECT_EQ(log.Count("Model: animator has no parameter Kick of that kind"), 1);
  EXPECT_EQ(log.Count("Model: animator has no parameter Punch of that kind"), 1);
  Frames(2);
  EXPECT_EQ(State(a), "Idle");
}

TEST_F(AnimatorTest, SwitchedOffAnimatorDoesNotAdvance) {
  Animator* a = MakeAnimator(AttackController());
  a->SetTrigger("Punch");
  Frames(1);
  a->gameObject()->SetActive(false);
  // One second is twice the attack's length: a running animator would have fired Hit and gone back
  // to Idle.
  Frames(60);
  a->gameObject()->SetActive(true);
  EXPECT_EQ(State(a), "Attack");
  EXPECT_EQ(receiver->hits, 0);
}

// --- root motion ---

class RootMotionTest : public AnimatorTest {
 protected:
  // Walks 2 units forward (+Z) per second.
  std::shared_ptr<AnimatorController> WalkController() {
    // The root covers 2 units in each 1 s cycle, so the 30 frames the tests step give 1 unit.
    auto walk = Clip("walk", 1.0f, true);
    walk->RootMotion(0.0f, glm::vec3(0.0f)).RootMotion(1.0f, glm::vec3(0, 0, 2));
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Walk", walk);
    return c;
  }

  Animator* ModelUnder(SceneObject* unit) {
    Animator* a = MakeAnimator(WalkController());
    a->transform().SetParent(&unit->transform(), false);
    // The offset from the unit makes it visible whether the motion is added to the model's local
    // position or replaces it.
    a->transform().SetLocalPosition(glm::vec3(1, 0, 0));
    return a;
  }
};

TEST_F(RootMotionTest, MovesTheModelOnlyWithApplyRootMotion) {
  struct Case {
    bool apply;
    float modelYaw;
    glm::vec3 expected;  // local position after half a second
  };
  // With a yaw of 90 the step of (0, 0, 1) turns into (1, 0, 0), and 1 + 1 gives x = 2.
  const Case cases[] = {
      {false, 0.0f, {1, 0, 0}},
      {true, 0.0f, {1, 0, 1}},
      {true, 90.0f, {2, 0, 0}},  // the model faces +X, so its forward steps go there
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "apply " << k.apply << " yaw " << k.modelYaw);
    SceneObject* unit = CreateObject("Unit");
    unit->transform().SetPosition(glm::vec3(5, 0, 5));
    Animator* a = ModelUnder(unit);
    a->transform().SetLocalRotation(Rotation::Euler(0, k.modelYaw, 0));
    a->applyRootMotion = k.apply;
    Frames(30);
    glm::vec3 p = a->transform().localPosition();
    EXPECT_NEAR(p.x, k.expected.x, 1e-3f);
    EXPECT_NEAR(p.y, k.expected.y, 1e-3f);
    EXPECT_NEAR(p.z, k.expected.z, 1e-3f);
    // The delta covers the last frame only, 2 / 60 of a unit, and its length does not depend on
    // the yaw.
    EXPECT_NEAR(glm::length(a->deltaPosition()), 2.0f * kFrame, 1e-4f) << "reported either way";
    // Compared exactly, since root motion must not write to the parent at all.
    EXPECT_EQ(unit->transform().position(), glm::vec3(5, 0, 5));
  }
}

// Exposing OnAnimatorMove is what hands the motion to this component; it sums the deltas instead
// of moving anything.
class BodyMover : public Component {
 public:
  BodyMover() { Expose("OnAnimatorMove", &BodyMover::OnAnimatorMove); }
  void OnAnimatorMove() { moved += GetComponent<Animator>()->deltaPosition(); }
  glm::vec3 moved{0.0f};
};

TEST_F(RootMotionTest, OnAnimatorMoveTakesTheMotionInstead) {
  SceneObject* unit = CreateObject("Unit");
  Animator* a = ModelUnder(unit);
  a->applyRootMotion = true;
  auto* mover = a->gameObject()->AddComponent<BodyMover>();
  Frames(30);
  EXPECT_NEAR(mover->moved.z, 1.0f, 1e-3f);
  // applyRootMotion is on, yet the handler takes precedence and the model has not moved by even a
  // rounding error.
  EXPECT_EQ(a->transform().localPosition(), glm::vec3(1, 0, 0));
}

TEST_F(RootMotionTest, AMoveHandlerAddedOrDestroyedLaterTakesOrGivesBackTheMotion) {
  Animator* a = ModelUnder(CreateObject("Unit"));
  a->applyRootMotion = true;
  Frames(30);
  EXPECT_NEAR(a->transform().localPosition().z, 1.0f, 1e-3f) << "no handler yet";

  auto* mover = a->gameObject()->AddComponent<BodyMover>();
  Frames(30);
  EXPECT_NEAR(mover->moved.z, 1.0f, 1e-3f) << "the new handler takes the motion";
  // Still the 1 unit walked before the handler was added.
  EXPECT_NEAR(a->transform().localPosition().z, 1.0f, 1e-3f);

  Destroy(mover);
  Frames(1);  // gone at the end of this frame
  // Measuring from here keeps the frame of the removal out of the result, whichever side took its
  // motion.
  const float z = a->transform().localPosition().z;
  Frames(30);
  EXPECT_NEAR(a->transform().localPosition().z - z, 1.0f, 1e-3f) << "the animator moves again";
}

// Does without the fixture, which would add the AnimationSystem, and so has to reset the time and
// make the engine itself.
TEST(AnimatorWithoutSystemTest, LogsOnceAndStaysStill) {
  Time::Reset();
  LogCapture log;
  Engine engine;
  SceneObject* model = CreateObject("Model");
  auto* animator = model->AddComponent<Animator>();
  auto* mover = model->AddComponent<PathMover>();
  // Gives the mover somewhere to go, so that staying at the origin means something.
  mover->waypoints = {{1, 0, 0}};
  // Switching the model off and on enables both components a second time, which must not log the
  // message again.
  model->SetActive(false);
  model->SetActive(true);
  for (int i = 0; i < 10; ++i) engine.Frame(kFrame);
  EXPECT_EQ(log.Count("Animator on Model does nothing: the engine has no AnimationSystem"), 1);
  EXPECT_EQ(log.Count("PathMover on Model does nothing: the engine has no AnimationSystem"), 1);
  EXPECT_EQ(model->transform().position(), glm::vec3(0));
  (void)animator;
}

}  // namespace
}  // namespace eng::testing
