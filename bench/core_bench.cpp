// Figures for the core runtime: a frame of many objects, many short routines,
// building and unloading a large scene, listeners subscribing, messages and
// pending delayed calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {

struct Empty : eng::Component {
  // The empty body leaves the engine's own work per object as what is measured.
  void Update() override {}
};

// One routine ends with the next frame; the other waits 1000 s, far longer than the single frame
// it has to survive before the unload.
struct Waiter : eng::Component {
  eng::Routine WaitOneFrame() { co_await eng::NextFrame(); }
  eng::Routine WaitLong() { co_await eng::Seconds(1000.0); }
};

// Hit and Ready can be reached by name only once Awake has exposed them, so Awake has to run
// before any SendMessage or Invoke.
struct Receiver : eng::Component {
  int hits = 0;
  void Awake() override {
    Expose("Hit", &Receiver::Hit);
    Expose("Ready", &Receiver::Ready);
  }
  void Hit(float) { ++hits; }
  void Ready() {}
};

// Gives each object a name of its own; making those strings is part of the time in the load
// benchmark.
void BuildObjects(eng::Scene& scene, int count) {
  for (int i = 0; i < count; ++i) {
    scene.CreateObject("object " + std::to_string(i))->AddComponent<Empty>();
  }
}

void BM_FrameOf1000Objects(benchmark::State& state) {
  eng::Time::Reset();
  eng::Engine engine;
  eng::SceneManager::Register("Thousand", [](eng::Scene& s) { BuildObjects(s, 1000); });
  engine.LoadSceneNow("Thousand");
  // One frame outside the loop takes the work of a scene's first frame, so the loop times only
  // settled frames.
  engine.Frame(1.0f / 60.0f);
  for (auto _ : state) engine.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameOf1000Objects)->Unit(benchmark::kMicrosecond);

void BM_10000RoutinesWaitingOneFrame(benchmark::State& state) {
  eng::Time::Reset();
  eng::Engine engine;
  Waiter* host = eng::CreateObject("host")->AddComponent<Waiter>();
  engine.Frame(1.0f / 60.0f);
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) host->StartRoutine("wait", host->WaitOneFrame());
    engine.Frame(1.0f / 60.0f);  // every routine resumes and finishes
    // A routine left over would add to the load of later iterations, so the run is reported as an
    // error instead of giving a figure.
    if (engine.routines().count() != 0) state.SkipWithError("routines left over");
  }
}
BENCHMARK(BM_10000RoutinesWaitingOneFrame)->Unit(benchmark::kMillisecond);

void BM_BuildAndLoadSceneOf1000Objects(benchmark::State& state) {
  eng::Time::Reset();
  eng::Engine engine;
  eng::SceneManager::Register("Thousand", [](eng::Scene& s) { BuildObjects(s, 1000); });
  // From the second iteration on, each load also replaces the scene built by the one before, so
  // the figure covers tearing down 1000 objects as well as building them.
  for (auto _ : state) engine.LoadSceneNow("Thousand");
}
BENCHMARK(BM_BuildAndLoadSceneOf1000Objects)->Unit(benchmark::kMillisecond);

// A fighter-sized scene: each object hosts ten waiting routines and one
// pending delayed call. Timed: the unload as the game asks for it, a load
// request completed by the next frame.
void BM_UnloadSceneOf2000ObjectsWith10RoutinesEach(benchmark::State& state) {
  eng::Time::Reset();
  eng::Engine engine;
  eng::SceneManager::Register("Busy", [](eng::Scene& s) {
    for (int i = 0; i < 2000; ++i) {
      auto* host = s.CreateObject("object " + std::to_string(i))->AddComponent<Waiter>();
      host->gameObject()->AddComponent<Receiver>();
    }
  });
  eng::SceneManager::Register("Empty", [](eng::Scene&) {});
  for (auto _ : state) {
    // Building the scene and starting its 20,000 routines and 2000 delayed calls stay off the
    // clock. The scene is rebuilt each time because the timed part unloads it.
    state.PauseTiming();
    engine.LoadSceneNow("Busy");
    for (Waiter* w : eng::FindObjectsOfType<Waiter>()) {
      for (int r = 0; r < 10; ++r) w->StartRoutine("wait", w->WaitLong());
      w->GetComponent<Receiver>()->Invoke("Ready", 1000.0f);
    }
    state.ResumeTiming();
    eng::SceneManager::LoadScene("Empty");
    engine.Frame(1.0f / 60.0f);
  }
}
BENCHMARK(BM_UnloadSceneOf2000ObjectsWith10RoutinesEach)->Unit(benchmark::kMillisecond);

void BM_2000ListenersSubscribe(benchmark::State& state) {
  // Only the addresses matter: each int serves as a distinct owner for one listener, and its value
  // is never read.
  std::vector<int> owners(2000);
  for (auto _ : state) {
    // A new event each time keeps listeners from piling up; making and destroying it is part of
    // the figure.
    eng::Event<float> event;
    for (int& owner : owners) event.Subscribe([](float) {}, &owner);
    benchmark::DoNotOptimize(event.listenerCount());
  }
}
BENCHMARK(BM_2000ListenersSubscribe)->Unit(benchmark::kMillisecond);

void BM_2000ListenersSubscribeAndUnsubscribe(benchmark::State& state) {
  std::vector<int> owners(2000);
  for (auto _ : state) {
    eng::Event<float> event;
    for (int& owner : owners) event.Subscribe([](float) {}, &owner);
    event.Raise(1.0f);
    // Removes by owner, in the order of subscribing, so the event is empty again at the end of the
    // iteration.
    for (int& owner : owners) event.Unsubscribe(static_cast<const void*>(&owner));
  }
}
BENCHMARK(BM_2000ListenersSubscribeAndUnsubscribe)->Unit(benchmark::kMillisecond);

// One object with a few components, as a fighter's root is.
void BM_SendMessage(benchmark::State& state) {
  eng::Time::Reset();
  eng::Engine engine;
  eng::SceneObject* fighter = eng::CreateObject("fighter");
  // With the receiver this makes four components, of which only the last one added exposes "Hit".
  for (int i = 0; i < 3; ++i) fighter->AddComponent<Empty>();
  Receiver* receiver = fighter->AddComponent<Receiver>();
  for (auto _ : state) fighter->SendMessage("Hit", 2.0f);
  // Makes the count an observed result, so the compiler cannot treat the calls' effect as unused.
  benchmark::DoNotOptimize(receiver->hits);
}
BENCHMARK(BM_SendMessage)->Unit(benchmark::kNanosecond);

// A frame with 2,000 delayed calls pending and none due.
void BM_FrameWith2000PendingDelayedCalls(benchmark::State& state) {
  eng::Time::Reset();
  eng::Engine engine;
  Receiver* receiver = eng::CreateObject("receiver")->AddComponent<Receiver>();
  // Due times run from 1000 to 2999 s, all different. At 1/60 s a frame the earliest is about
  // 60,000 frames away.
  for (int i = 0; i < 2000; ++i) receiver->Invoke("Ready", 1000.0f + static_cast<float>(i));
  engine.Frame(1.0f / 60.0f);
  for (auto _ : state) engine.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith2000PendingDelayedCalls)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
