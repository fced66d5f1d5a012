/*
 * Pins down the order of work within a frame: physics steps with the routines waiting on them,
 * then updates, delayed calls, timed routines and late updates. Small components write to a log or
 * counter from their hooks, while the tests play frames of chosen lengths and compare the result
 * with the expected sequence. The same method covers a time scale of zero, repeating calls, and
 * delayed calls that cancel or make others while they run. The clock and the hook log are static,
 * so a test that needs them fresh resets them itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "fixtures/EngineFixture.h"

namespace {

using eng::Component;
using eng::Routine;
using eng::Time;

class FrameOrderTest : public testing_support::EngineFixture {};

struct StepCounter : Component {
  int fixedUpdates = 0;
  void FixedUpdate() override { ++fixedUpdates; }
};

TEST_F(FrameOrderTest, PhysicsStepsPerFrameTime) {
  struct Case {
    float frameTime;
    int frames;
    // The whole 0.02 s steps in the total time. One 0.05 s frame gives 2 and leaves 0.01 s over,
    // so two such frames give 5 rather than 4.
    int expectedSteps;
  };
  // A 0.016 s frame runs a step only every few frames; the remainder carries over.
  const Case cases[] = {
      {0.016f, 1, 0}, {0.016f, 2, 1}, {0.05f, 1, 2}, {0.05f, 2, 5}, {0.3f, 1, 15}};
  for (const Case& c : cases) {
    // A remainder left over from the previous case would shift the step count, so each case gets a
    // new engine and a reset clock. The counter is made after that, since it has to live in the
    // new engine.
    engine.reset();
    Time::Reset();
    engine = std::make_unique<eng::Engine>();
    StepCounter* counter = eng::CreateObject("c")->AddComponent<StepCounter>();
    int stepsSeen = 0;
    engine->SetPhysicsStepHook([&](float dt) {
      EXPECT_FLOAT_EQ(dt, 0.02f);
      ++stepsSeen;
    });
    Step(c.frames, c.frameTime);
    EXPECT_EQ(stepsSeen, c.expectedSteps) << c.frameTime << " x" << c.frames;
    EXPECT_EQ(counter->fixedUpdates, c.expectedSteps);
  }
}

// Each hook runs on the components whose class has it, its own or inherited,
// in the order the components were added.
struct HookLog : Component {
  // One list for all the subclasses, so the order between different objects shows. Being static it
  // keeps its entries until a test clears it.
  static inline std::vector<std::string> calls;
  void Note(const char* hook) { calls.push_back(std::string(hook) + " " + gameObject()->name); }
};
struct Updates : HookLog {
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
};
struct InheritsUpdates : Updates {};
struct StepsOnly : HookLog {
  void FixedUpdate() override { Note("fixed"); }
};
struct NoHooks : HookLog {};

TEST_F(FrameOrderTest, EachHookRunsOnTheComponentsThatHaveItInTheOrderAdded) {
  HookLog::calls.clear();
  eng::CreateObject("a")->AddComponent<Updates>();
  eng::CreateObject("b")->AddComponent<StepsOnly>();
  eng::CreateObject("c")->AddComponent<NoHooks>();
  eng::CreateObject("d")->AddComponent<InheritsUpdates>();
  // Exactly one fixed step long, so "fixed b" appears once. Object c has no hooks and must leave
  // no entry, and both updates come before the first late update.
  Step(1, 0.02f);
  const std::vector<std::string> expected = {"fixed b", "update a", "update d", "late a", "late d"};
  EXPECT_EQ(HookLog::calls, expected);
}

TEST_F(FrameOrderTest, NoPhysicsStepsAtTimeScaleZero) {
  int steps = 0;
  engine->SetPhysicsStepHook([&](float) { ++steps; });
  Time::timeScale = 0.0f;
  // Thirty default frames last 0.5 s, which the real clock must show while game time stays at 0.
  Step(30);
  EXPECT_EQ(steps, 0);
  EXPECT_DOUBLE_EQ(Time::time, 0.0);
  EXPECT_NEAR(Time::realtimeSinceStartup, 0.5, 1e-6);
}

struct Waits : Component {
  // Owned by the test, and to be set before a routine runs, because the bodies write through it.
  std::vector<std::string>* log = nullptr;
  Routine GameWait() {
    co_await eng::Seconds(0.5);
    log->push_back("game");
  }
  Routine RealWait() {
    co_await eng::RealSeconds(0.5);
    log->push_back("real");
  }
  Routine PhysicsWait() {
    log->push_back("before-step");
    co_await eng::NextPhysicsStep();
    log->push_back("after-step");
  }
};

TEST_F(FrameOrderTest, GameSecondsStandStillAtTimeScaleZeroWhileRealSecondsRun) {
  std::vector<std::string> log;
  Waits* w = eng::CreateObject("w")->AddComponent<Waits>();
  w->log = &log;
  w->StartRoutine("game", w->GameWait());
  w->StartRoutine("real", w->RealWait());
  Time::timeScale = 0.0f;
  // A full second passes in real time and none in game time, so only the real wait ends. The game
  // wait still has its whole 0.5 s to go, which the later 0.6 s covers.
  StepSeconds(1.0);
  EXPECT_EQ(log, std::vector<std::string>{"real"});
  Time::timeScale = 1.0f;
  StepSeconds(0.6);
  EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(FrameOrderTest, NextPhysicsStepResumesRightAfterAStep) {
  std::vector<std::string> log;
  Waits* w = eng::CreateObject("w")->AddComponent<Waits>();
  w->log = &log;
  engine->SetPhysicsStepHook([&](float) { log.push_back("step"); });
  w->StartRoutine(w->PhysicsWait());
  Step(1, 0.016f);  // no step yet
  EXPECT_EQ(log, std::vector<std::string>{"before-step"});
  // The two frames add up to 0.032 s, past the 0.02 s step, so this one steps once. The routine
  // must resume after the hook of that step.
  Step(1, 0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"before-step", "step", "after-step"}));
}

struct Ordered : Component {
  std::vector<std::string>* log = nullptr;
  Ordered() {
    // Ties each method to the name under which Invoke, CancelInvoke and IsInvoking refer to it.
    Expose("A", &Ordered::A);
    Expose("B", &Ordered::B);
    Expose("C", &Ordered::C);
  }
  void A() { log->push_back("call A"); }
  void B() { log->push_back("call B"); }
  void C() { log->push_back("call C"); }
  void Update() override { log->push_back("update"); }
  void LateUpdate() override { log->push_back("late"); }
  // The tag is taken by value so that the routine keeps its own copy. A reference to the caller's
  // temporary would dangle once the routine is suspended.
  Routine Wait(double s, std::string tag) {
    co_await eng::Seconds(s);
    log->push_back("routine " + tag);
  }
};

TEST_F(FrameOrderTest, DelayedCallsThenRoutinesEachInDueOrder) {
  std::vector<std::string> log;
  Ordered* o = eng::CreateObject("o")->AddComponent<Ordered>();
  o->log = &log;
  Step();  // started
  // Asked for out of order, yet all due within the single 0.05 s frame below, so the log shows
  // them sorted by due time: A at 0.01, C at 0.02, B at 0.03. Routine 2 is likewise started ahead
  // of routine 1.
  o->Invoke("B", 0.03f);
  o->Invoke("A", 0.01f);
  o->Invoke("C", 0.02f);
  o->StartRoutine(o->Wait(0.02, "2"));
  o->StartRoutine(o->Wait(0.01, "1"));
  // Drops the entries of the warm-up frame, so the comparison sees one frame only.
  log.clear();
  Step(1, 0.05f);
  EXPECT_EQ(log, (std::vector<std::string>{"update", "call A", "call C", "call B", "routine 1",
                                           "routine 2", "late"}));
}

TEST_F(FrameOrderTest, CancelAllCancelsOnlyThatComponentsCalls) {
  std::vector<std::string> log;
  Ordered* first = eng::CreateObject("first")->AddComponent<Ordered>();
  Ordered* second = eng::CreateObject("second")->AddComponent<Ordered>();
  first->log = second->log = &log;
  first->Invoke("A", 0.1f);
  first->Invoke("B", 0.1f);
  second->Invoke("C", 0.1f);
  first->CancelInvoke();
  EXPECT_FALSE(first->IsInvoking("A"));
  EXPECT_TRUE(second->IsInvoking("C"));
  StepSeconds(0.2);
  // Counted rather than compared as a whole, because Update and LateUpdate write to the same log
  // every frame.
  EXPECT_EQ(std::count(log.begin(), log.end(), "call C"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "call A"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "call B"), 0);
}

TEST_F(FrameOrderTest, InvokeRepeatingRunsAtItsRate) {
  std::vector<std::string> log;
  Ordered* o = eng::CreateObject("o")->AddComponent<Ordered>();
  o->log = &log;
  o->InvokeRepeating("A", 0.5f, 0.25f);
  // Runs slightly past 1.0 s so that the third call does not hang on rounding; a fourth would be
  // due at 1.25 s.
  StepSeconds(1.01);
  EXPECT_EQ(std::count(log.begin(), log.end(), "call A"), 3);  // 0.5, 0.75, 1.0
}

// Delayed calls whose operations change the calls still to run.
struct Rescheduling : Component {
  std::vector<std::string> log;
  std::function<void(Rescheduling&)> onA;
  Rescheduling() {
    Expose("A", &Rescheduling::A);
    Expose("B", &Rescheduling::B);
    Expose("C", &Rescheduling::C);
  }
  void A() {
    log.push_back("A");
    // Calling an empty function would throw, and the negative-delay case passes none.
    if (onA) onA(*this);
  }
  void B() { log.push_back("B"); }
  void C() { log.push_back("C"); }
};

// The schedule function runs before the first frame. The onA function runs inside call A, while
// the engine is still working through the calls that are due.
struct RescheduleCase {
  const char* what;
  std::function<void(Rescheduling&)> schedule;
  std::function<void(Rescheduling&)> onA;
  std::vector<std::string> afterOneFrame;
  // The whole log after both frames, not just what the second one added.
  std::vector<std::string> afterTwoFrames;
};

TEST_F(FrameOrderTest, ADelayedCallMayCancelOrMakeCallsOfTheSameRun) {
  const std::vector<RescheduleCase> cases = {
      {"cancels one due in the same frame",
       [](Rescheduling& r) {
         r.Invoke("A", 0.01f);
         r.Invoke("C", 0.02f);
       },
       [](Rescheduling& r) { r.CancelInvoke("C"); },
       {"A"},
       {"A"}},
      {"makes one due at once: it waits for the next frame",
       [](Rescheduling& r) { r.Invoke("A", 0.01f); },
       [](Rescheduling& r) { r.Invoke("B", 0.0f); },
       {"A"},
       {"A", "B"}},
      {"cancels its own repeat",
       [](Rescheduling& r) { r.InvokeRepeating("A", 0.01f, 0.01f); },
       [](Rescheduling& r) { r.CancelInvoke("A"); },
       {"A"},
       {"A"}},
      {"a negative delay runs as no delay, never before the calls made ahead of it",
       [](Rescheduling& r) {
         // Taken literally, B would be due a second before A. The expected order A, B means the
         // delay counts as 0 and calls due at the same time run in the order they were made.
         r.Invoke("A", 0.0f);
         r.Invoke("B", -1.0f);
       },
       nullptr,
       {"A", "B"},
       {"A", "B"}},
      {"cancels everything of its component",
       [](Rescheduling& r) {
         // B is due at the same moment as A, and C later in the same frame; A runs first and must
         // stop both.
         r.Invoke("A", 0.01f);
         r.Invoke("B", 0.01f);
         r.Invoke("C", 0.03f);
       },
       [](Rescheduling& r) { r.CancelInvoke(); },
       {"A"},
       {"A"}},
  };
  for (const RescheduleCase& c : cases) {
    Rescheduling* r = eng::CreateObject(c.what)->AddComponent<Rescheduling>();
    r->onA = c.onA;
    c.schedule(*r);
    // Longer than each delay in the table, so a call that was not cancelled would show up in this
    // frame. The repeat every 0.01 s would otherwise run several times here.
    Step(1, 0.05f);
    EXPECT_EQ(r->log, c.afterOneFrame) << c.what;
    Step(1, 0.05f);
    EXPECT_EQ(r->log, c.afterTwoFrames) << c.what;
    EXPECT_FALSE(r->IsInvoking("")) << c.what;
    eng::Destroy(r->gameObject());
    Step();
  }
  // The engine's own list must be empty as well, with nothing left behind by finished calls,
  // cancelled ones or destroyed components.
  EXPECT_EQ(engine->invokes().count(), 0u);
}

}  // namespace
