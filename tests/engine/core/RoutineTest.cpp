/*
 * Checks how coroutine routines run on a component: when they start, wake, nest, stop and fail. A
 * test calls a coroutine method of Host to make a routine, hands it to StartRoutine under a name,
 * and drives frames with Step or StepSeconds. The coroutines write to the host's own log, so the
 * order and number of its entries show which parts ran and when. The fixture's separate log holds
 * the engine's lines, and engine->routines().count() shows whether anything is still held after a
 * stop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "fixtures/EngineFixture.h"

namespace {

using eng::Component;
using eng::Routine;

struct Host : Component {
  std::vector<std::string> log;
  // The tag is taken by value so that it lives in the coroutine frame; a reference could dangle
  // after the first wait. Entries run "t0", "t1" and so on, one per resume, with no end unless the
  // routine is stopped.
  Routine Ticker(std::string tag) {
    for (int i = 0;; ++i) {
      log.push_back(tag + std::to_string(i));
      co_await eng::NextFrame();
    }
  }
  Routine Inner() {
    log.push_back("inner start");
    co_await eng::Seconds(0.1);
    log.push_back("inner end");
  }
  Routine Outer() {
    log.push_back("outer start");
    co_await Inner();
    log.push_back("outer end");
  }
  // Runs `onExit` when its frame is destroyed, as a routine's RAII guard would.
  struct Guard {
    std::function<void()> onExit;
    ~Guard() { onExit(); }
  };
  // The loop has no exit, so the guard runs when the frame is destroyed from outside, which is the
  // moment the tests want to act in.
  Routine Guarded(std::function<void()> onExit) {
    Guard guard{std::move(onExit)};
    for (;;) co_await eng::NextFrame();
  }
  Routine Throws() {
    log.push_back("throws");
    co_await eng::NextFrame();
    throw std::runtime_error("bad data");
  }
  Routine AwaitsAThrower() {
    co_await Throws();
    log.push_back("after the thrower");
    co_await eng::NextFrame();
    log.push_back("later still");
  }
  Routine WaitsThenLogs(double seconds) {
    co_await eng::Seconds(seconds);
    log.push_back("woke");
  }
  // co_return is what makes this a coroutine, as it has no wait. The count is a reference, so the
  // caller's variable must outlive the routine.
  Routine EndsAtOnce(int& count) {
    ++count;
    co_return;
  }
  Routine AwaitsMany(int children, int& count) {
    for (int i = 0; i < children; ++i) co_await EndsAtOnce(count);
    log.push_back("all awaited");
    co_await eng::NextFrame();
    log.push_back("next frame");
  }
  Routine StartsAnother(Host* other) {
    log.push_back("child starts another");
    other->StartRoutine("other", other->Outer());
    log.push_back("child goes on");
    co_await eng::NextFrame();
  }
  Routine AwaitsAStarter(Host* other) {
    co_await StartsAnother(other);
    log.push_back("parent after child");
  }
  Routine StopsItself() {
    log.push_back("before");
    // This name must match the one given to StartRoutine, or the routine would go on and log
    // "never".
    StopRoutine("self");
    co_await eng::NextFrame();
    log.push_back("never");
  }
};

class RoutineTest : public testing_support::EngineFixture {
 protected:
  Host* MakeHost(const char* name = "host") {
    return eng::CreateObject(name)->AddComponent<Host>();
  }
  int Ticks(const Host* h, const std::string& tag) {
    // rfind from position 0 can match only at the start, so this is a prefix test. Tags on one
    // host must not begin with one another, or their entries would be counted together.
    return static_cast<int>(std::count_if(
        h->log.begin(), h->log.end(), [&](const std::string& s) { return s.rfind(tag, 0) == 0; }));
  }
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
  Host* h = MakeHost();
  h->StartRoutine("t", h->Ticker("t"));
  EXPECT_EQ(Ticks(h, "t"), 1);
  Step(3);
  EXPECT_EQ(Ticks(h, "t"), 4);
}

// Frame times do not add up exactly (0.02 as a float is a little under
// 0.02): a wait of exactly N frames' time still ends on the Nth frame.
TEST_F(RoutineTest, AWaitOfExactlyNFramesTimeWakesOnFrameN) {
  // Two frames of 0.02f add up to a little less than 0.04, so a bare comparison with the wait
  // would wake one frame late. 1/60 as a float is a little over, so the last case leans the other
  // way.
  const struct {
    float dt;
    double seconds;
    int frames;
  } cases[] = {{0.02f, 0.02, 1}, {0.02f, 0.04, 2}, {0.01f, 0.03, 3}, {1.0f / 60.0f, 0.05, 3}};
  for (const auto& c : cases) {
    Host* h = MakeHost();
    h->StartRoutine("wait", h->WaitsThenLogs(c.seconds));
    Step(c.frames - 1, c.dt);
    EXPECT_TRUE(h->log.empty()) << c.seconds;
    Step(1, c.dt);
    EXPECT_EQ(h->log, std::vector<std::string>{"woke"}) << c.seconds << " s in frames of " << c.dt;
    eng::Destroy(h->gameObject());
    Step();
  }
}

TEST_F(RoutineTest, StopByNameAndStopAll) {
  Host* h = MakeHost();
  h->StartRoutine("a", h->Ticker("a"));
  h->StartRoutine("b", h->Ticker("b"));
  h->StartRoutine("c", h->Ticker("c"));
  h->StopRoutine("a");
  EXPECT_FALSE(h->IsRoutineRunning("a"));
  EXPECT_TRUE(h->IsRoutineRunning("b"));
  Step(2);
  EXPECT_EQ(Ticks(h, "a"), 1);
  EXPECT_EQ(Ticks(h, "b"), 3);
  h->StopAllRoutines();
  Step(2);
  EXPECT_EQ(Ticks(h, "b"), 3);
  EXPECT_EQ(Ticks(h, "c"), 3);
}

TEST_F(RoutineTest, EndedBySwitchingTheObjectOffOrDestroyingIt) {
  for (const char* how : {"deactivate", "deactivate parent", "destroy"}) {
    eng::SceneObject* parent = eng::CreateObject("parent");
    Host* h = eng::CreateObject("h", &parent->transform())->AddComponent<Host>();
    h->StartRoutine("t", h->Ticker("t"));
    Step();
    std::string mode = how;
    if (mode == "deactivate") h->gameObject()->SetActive(false);
    if (mode == "deactivate parent") parent->SetActive(false);
    if (mode == "destroy") eng::Destroy(parent);
    Step();
    // After a destroy h may point to a dead object, so only the two deactivating modes read it.
    // The count is 2: one entry at the start and one from the frame before the switch.
    if (mode != "destroy") {
      EXPECT_FALSE(h->IsRoutineRunning("t")) << how;
      EXPECT_EQ(Ticks(h, "t"), 2) << how;
      // Switching back on does not revive it.
      h->gameObject()->SetActive(true);
      parent->SetActive(true);
      Step(2);
      EXPECT_EQ(Ticks(h, "t"), 2) << how;
    }
    EXPECT_EQ(engine->routines().count(), 0u) << how;
    if (mode != "destroy") eng::Destroy(parent);
    Step();
  }
}

TEST_F(RoutineTest, DisablingOnlyTheComponentKeepsItsRoutines) {
  Host* h = MakeHost();
  h->StartRoutine("t", h->Ticker("t"));
  h->SetEnabled(false);
  Step(2);
  EXPECT_EQ(Ticks(h, "t"), 3);
}

TEST_F(RoutineTest, ARoutineStartedOnAnotherHostBelongsToThatHost) {
  Host* a = MakeHost("a");
  Host* b = MakeHost("b");
  a->StartRoutine("t", b->Ticker("t"));  // b's code, hosted by a
  // Switching b off leaves the routine running, as a hosts it; the entries still go to b's log
  // because the coroutine's this is b.
  b->gameObject()->SetActive(false);
  Step();
  EXPECT_TRUE(a->IsRoutineRunning("t"));
  EXPECT_EQ(Ticks(b, "t"), 2);
  a->gameObject()->SetActive(false);
  Step();
  EXPECT_FALSE(a->IsRoutineRunning("t"));
  EXPECT_EQ(Ticks(b, "t"), 2);
}

TEST_F(RoutineTest, ANestedRoutineIsAwaitedToItsEnd) {
  Host* h = MakeHost();
  h->StartRoutine("outer", h->Outer());
  EXPECT_EQ(h->log, (std::vector<std::string>{"outer start", "inner start"}));
  StepSeconds(0.2);
  EXPECT_EQ(h->log,
            (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
  EXPECT_FALSE(h->IsRoutineRunning("outer"));
}

// Each awaited routine that ends without waiting hands back to its parent in
// the same step, and the stack stays flat however long the chain is.
TEST_F(RoutineTest, AChainOfAwaitedRoutinesThatEndAtOnceRunsInOneStep) {
  // Large enough to overflow a usual stack if each hand-back kept a frame on it.
  constexpr int kChildren = 300000;
  Host* h = MakeHost();
  int count = 0;
  h->StartRoutine("many", h->AwaitsMany(kChildren, count));
  EXPECT_EQ(count, kChildren);
  EXPECT_EQ(h->log, std::vector<std::string>{"all awaited"});
  Step();
  EXPECT_EQ(h->log, (std::vector<std::string>{"all awaited", "next frame"}));
  EXPECT_FALSE(h->IsRoutineRunning("many"));
}

// A routine started from inside an awaited one runs its own chain up to its
// first wait before the starter goes on.
TEST_F(RoutineTest, ARoutineStartedInsideANestedOneRunsToItsWaitFirst) {
  Host* h = MakeHost("starter");
  Host* other = MakeHost("other");
  h->StartRoutine("chain", h->AwaitsAStarter(other));
  EXPECT_EQ(h->log, (std::vector<std::string>{"child starts another", "child goes on"}));
  EXPECT_EQ(other->log, (std::vector<std::string>{"outer start", "inner start"}));
  Step();
  EXPECT_EQ(h->log.back(), "parent after child");
  StepSeconds(0.2);
  EXPECT_EQ(other->log.back(), "outer end");
  EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(RoutineTest, StoppingANestedRoutineFromOutsideFreesBothFrames) {
  Host* h = MakeHost();
  h->StartRoutine("outer", h->Outer());
  Step();
  h->StopRoutine("outer");
  // Runs past Inner's 0.1 s wait, so a frame left waiting would show up as "inner end".
  StepSeconds(0.2);
  EXPECT_EQ(h->log, (std::vector<std::string>{"outer start", "inner start"}));
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
  Host* h = MakeHost();
  h->StartRoutine("self", h->StopsItself());
  Step(2);
  EXPECT_EQ(h->log, std::vector<std::string>{"before"});
  EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithALine) {
  Host* h = MakeHost("sleeper");
  h->gameObject()->SetActive(false);
  h->StartRoutine("t", h->Ticker("t"));
  // Calling h->Ticker("t") only makes the routine; the empty host log shows that no line of its
  // body ran.
  EXPECT_TRUE(h->log.empty());
  EXPECT_TRUE(log.Contains("routine t not started: sleeper is inactive"));
}

struct ExitCase {
  const char* what;
  std::function<void(Host&)> onExit;
};

TEST_F(RoutineTest, ARoutineFrameDestroyedByStopAllMayStopAndStartRoutines) {
  const std::vector<ExitCase> cases = {
      {"stops another", [](Host& h) { h.StopRoutine("ticker"); }},
      {"stops itself", [](Host& h) { h.StopRoutine("guarded"); }},
      {"stops all", [](Host& h) { h.StopAllRoutines(); }},
      {"starts one", [](Host& h) { h.StartRoutine("late", h.Ticker("late")); }},
  };
  for (const ExitCase& c : cases) {
    Host* h = MakeHost(c.what);
    // The guard's call comes in the middle of StopAllRoutines, so that function must bear being
    // re-entered by the host it is clearing. c is captured by reference and stays valid because
    // cases outlives each host.
    h->StartRoutine("guarded", h->Guarded([h, &c] { c.onExit(*h); }));
    h->StartRoutine("ticker", h->Ticker("t"));
    Step();
    h->StopAllRoutines();
    EXPECT_FALSE(h->IsRoutineRunning("guarded")) << c.what;
    EXPECT_FALSE(h->IsRoutineRunning("ticker")) << c.what;
    Step(2);
    // "late" entries do not begin with "t", so this counts the stopped ticker alone: one entry at
    // the start and one from the frame.
    EXPECT_EQ(Ticks(h, "t"), 2) << c.what;
    // In the last case "late" may have been started during the first stop and still be running;
    // this ends it before the host goes.
    h->StopAllRoutines();
    eng::Destroy(h->gameObject());
    Step();
    EXPECT_EQ(engine->routines().count(), 0u) << c.what;
  }
}

TEST_F(RoutineTest, ARoutineStartedFromAFrameEndedByItsHostsDestroyIsRefused) {
  Host* h = MakeHost("doomed");
  // The guard fires while the host is being destroyed; a routine accepted then would be left
  // without a host.
  h->StartRoutine("guarded", h->Guarded([h] { h->StartRoutine("late", h->Ticker("late")); }));
  Step();
  eng::Destroy(h->gameObject());
  Step();
  EXPECT_EQ(engine->routines().count(), 0u);
  EXPECT_TRUE(log.Contains("routine late not started: doomed is being destroyed"));
}

TEST_F(RoutineTest, AnExceptionInAnAwaitedRoutineEndsTheWholeChainWithOneLine) {
  Host* h = MakeHost();
  h->StartRoutine("chain", h->AwaitsAThrower());
  // The first frame throws; the other two would show a resumed parent or a second report.
  Step(3);
  EXPECT_EQ(h->log, std::vector<std::string>{"throws"});
  EXPECT_FALSE(h->IsRoutineRunning("chain"));
  EXPECT_EQ(log.Count("routine chain ended by an exception: bad data"), 1);
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
