// Figures for the core runtime: a frame of many objects, many short routines,
// and building a large scene.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {

struct Empty : eng::Component {
  void Update() override {}
};

struct Waiter : eng::Component {
  eng::Routine WaitOneFrame() { co_await eng::NextFrame(); }
};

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
    if (engine.routines().count() != 0) state.SkipWithError("routines left over");
  }
}
BENCHMARK(BM_10000RoutinesWaitingOneFrame)->Unit(benchmark::kMillisecond);

void BM_BuildAndLoadSceneOf1000Objects(benchmark::State& state) {
  eng::Time::Reset();
  eng::Engine engine;
  eng::SceneManager::Register("Thousand", [](eng::Scene& s) { BuildObjects(s, 1000); });
  for (auto _ : state) engine.LoadSceneNow("Thousand");
}
BENCHMARK(BM_BuildAndLoadSceneOf1000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
