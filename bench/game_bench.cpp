// Figures for the game: one headless frame of the training arena, with the
// fighter, the dummy, the touch controls and the camera rig all running
// (target: at most 0.2 ms median); and one frame of the wave fight with 1 to
// 200 opponents active (10: at most 0.15 ms; 200: at most 4 ms and at most
// 1.5 times the bare physics step), the player kept alive so that the fight
// goes on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/GameHost.h"
#include "game/content/Content.h"
#include "game/content/TrainingArenaScene.h"
#include "game/content/WaveArenaScene.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyWaveSystem.h"
#include "game/fighters/HealthSystem.h"
#include "game/match/Gameplayscript.h"
#include "game/state/GameConstants.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_TrainingArenaFrame(benchmark::State& state) {
  eng::Log::ToStderr(false);
  eng::Resources::SetDataDirectory(TURNBUCKLE_DATA_DIR);
  game::Content::RegisterAll();
  eng::HostOptions options;
  options.headless = true;
  options.firstScene = game::TrainingArenaScene::kName;
  options.seconds = 1e9;
  eng::GameHost host(options);
  if (host.Start()) {
    state.SkipWithError("the arena did not start");
    return;
  }
  for (int i = 0; i < 120; ++i) host.engine().Frame(kFrame);  // settled on the mat
  for (auto _ : state) host.engine().Frame(kFrame);
}
BENCHMARK(BM_TrainingArenaFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Every opponent switched on at once on a grid, a metre apart along X and
// seven across the depth; a big grid spills over the ropes onto the floor.
void ActivateOnAGrid() {
  auto* waves = eng::FindObjectOfType<game::EnemyWaveSystem>();
  int i = 0;
  for (auto& unit : waves->EnemyWaves[0].EnemyList) {
    const glm::vec3 at{-1.5f - static_cast<float>(i / 7), 0.02f,
                       -2.1f + 0.7f * static_cast<float>(i % 7)};
    unit->transform().SetPosition(at);
    if (auto* body = unit->GetComponent<eng::Rigidbody>()) body->SetPosition(at);
    ++i;
  }
  waves->StartNewWave();
}

// The wave fight of the "Game" scene's own builders with `count` opponents in
// one wave, all brought in on a grid and fighting; null when it did not start.
std::unique_ptr<eng::GameHost> StartWaveFight(int count) {
  eng::Log::ToStderr(false);
  eng::Resources::SetDataDirectory(TURNBUCKLE_DATA_DIR);
  game::Content::RegisterAll();
  const std::string scene = "WaveFight" + std::to_string(count);
  eng::SceneManager::Register(scene, [count](eng::Scene& s) {
    game::WaveData waves;
    game::WaveData::Wave wave;
    wave.opponents = count;
    wave.enterX = -3.3f;
    waves.waves.push_back(wave);
    game::WaveArenaScene::Build(s, waves);
  });
  eng::HostOptions options;
  options.headless = true;
  options.firstScene = scene;
  options.seconds = 1e9;
  auto host = std::make_unique<eng::GameHost>(options);
  if (host->Start()) return nullptr;
  host->engine().Frame(kFrame);
  auto* player = eng::SceneObject::FindWithTag("Player")->GetComponent<game::HealthSystem>();
  player->MaxHp = player->CurrentHp = 1000000;
  ActivateOnAGrid();
  for (int i = 0; i < 240; ++i) host->engine().Frame(kFrame);  // all in, tactics dealt
  return host;
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// The physics step alone, on the bodies and poses the fight has reached and at
// the frames' own rate of fixed steps: what a frame could cost with no game at
// all. Contacts still go out to the components' trigger and collision hooks.
std::vector<double> BarePhysicsFrames(eng::GameHost& host, std::size_t frames) {
  auto* world = host.engine().GetSystem<eng::PhysicsWorld>();
  std::vector<double> took;
  double due = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    for (due += kFrame; due >= eng::Time::fixedDeltaTime; due -= eng::Time::fixedDeltaTime) {
      world->PhysicsStep(eng::Time::fixedDeltaTime);
    }
    took.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
  }
  return took;
}

// One frame of the fight, with the bare physics step of the same bodies
// measured right after in the same run: the ratio is what the game adds.
void BM_WaveFightFrame(benchmark::State& state) {
  auto host = StartWaveFight(static_cast<int>(state.range(0)));
  if (!host) return state.SkipWithError("the wave fight did not start");
  auto* world = host->engine().GetSystem<eng::PhysicsWorld>();
  const double stepsBefore = world->stepSeconds();
  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    host->engine().Frame(kFrame);
    frames.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
  }
  // The step as the fight runs it: the same bodies, driven into each other,
  // with their contacts; the bare step below lets them coast.
  const double inFrameUs =
      1e6 * (world->stepSeconds() - stepsBefore) / static_cast<double>(frames.size());
  const std::vector<double> physics = BarePhysicsFrames(*host, frames.size());
  state.counters["frame_median_us"] = Median(frames);
  state.counters["frame_mean_us"] = Mean(frames);
  state.counters["physics_mean_us"] = Mean(physics);
  state.counters["game_over_physics"] = Mean(frames) / Mean(physics);
  state.counters["physics_in_frame_us"] = inFrameUs;
  state.counters["game_over_physics_in_frame"] = Mean(frames) / inFrameUs;
}
BENCHMARK(BM_WaveFightFrame)
    ->ArgName("opponents")
    ->Arg(1)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Kept out of line: callgrind counts only inside it (scripts/bench).
[[gnu::noinline]] void SimulateOneFightSecond(eng::Engine& engine) {
  for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
}

// One simulated second of the ten-opponent fight, once: wall time here,
// instruction counts under callgrind.
void BM_TenOpponentFightSecond(benchmark::State& state) {
  auto host = StartWaveFight(10);
  if (!host) return state.SkipWithError("the wave fight did not start");
  for (auto _ : state) SimulateOneFightSecond(host->engine());
}
BENCHMARK(BM_TenOpponentFightSecond)->Unit(benchmark::kMillisecond)->Iterations(1);

// The last career level's "Game", started headless.
std::unique_ptr<eng::GameHost> StartLastCareerLevel() {
  eng::Log::ToStderr(false);
  eng::Resources::SetDataDirectory(TURNBUCKLE_DATA_DIR);
  game::Content::RegisterAll();
  game::GameConstants::mode = 0;
  game::GameConstants::levelNo = 10;
  eng::HostOptions options;
  options.headless = true;
  options.firstScene = game::WaveArenaScene::kName;
  options.seconds = 1e9;
  auto host = std::make_unique<eng::GameHost>(options);
  if (host->Start()) return nullptr;
  return host;
}

// Loading the career match, "Game", headless: the whole build of the scene,
// its services and player woken, and the frame that completes the load
// (target: at most 50 ms).
void BM_GameSceneLoad(benchmark::State& state) {
  auto started = StartLastCareerLevel();
  if (!started) return state.SkipWithError("the career match did not start");
  eng::GameHost& host = *started;
  int loads = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto load = eng::SceneManager::LoadSceneAsync(game::WaveArenaScene::kName);
    host.engine().Frame(kFrame);  // a load waits a frame before it completes
    state.ResumeTiming();
    host.engine().Frame(kFrame);
    loads += load->isDone;
  }
  if (loads != static_cast<int>(state.iterations())) state.SkipWithError("a load did not complete");
}
BENCHMARK(BM_GameSceneLoad)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One frame of the hardest career level with every opponent of its waves in
// the ring at once, the player kept alive (target: at most 0.5 ms).
void BM_HardestCareerFrame(benchmark::State& state) {
  auto started = StartLastCareerLevel();
  if (!started) return state.SkipWithError("the career match did not start");
  eng::GameHost& host = *started;
  host.engine().Frame(kFrame);
  eng::SceneObject::Find("GamePlayScript")
      ->GetComponent<game::Gameplayscript>()
      ->OkObjectiveButton_OnClick();
  auto* player = eng::SceneObject::FindWithTag("Player")->GetComponent<game::HealthSystem>();
  player->MaxHp = player->CurrentHp = 1000000;
  auto* waves = eng::FindObjectOfType<game::EnemyWaveSystem>();
  int in = 0, i = 0;
  for (auto& wave : waves->EnemyWaves) {
    for (auto& unit : wave.EnemyList) {
      const glm::vec3 at{-2.5f + 1.0f * static_cast<float>(i % 6), 0.02f,
                         -1.5f + 1.5f * static_cast<float>(i / 6)};
      unit->transform().SetPosition(at);
      if (auto* body = unit->GetComponent<eng::Rigidbody>()) body->SetPosition(at);
      unit->SetActive(true);
      ++i;
    }
  }
  waves->StartNewWave();
  for (int f = 0; f < 240; ++f) host.engine().Frame(kFrame);  // all in, tactics dealt
  for (const auto* ai : eng::FindObjectsOfType<game::EnemyAI>())
    in += ai->gameObject()->activeInHierarchy();
  state.counters["opponents"] = in;
  for (auto _ : state) host.engine().Frame(kFrame);
}
BENCHMARK(BM_HardestCareerFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same at 200 opponents, where the game's share over physics is largest.
void BM_TwoHundredOpponentFightSecond(benchmark::State& state) {
  auto host = StartWaveFight(200);
  if (!host) return state.SkipWithError("the wave fight did not start");
  for (auto _ : state) SimulateOneFightSecond(host->engine());
}
BENCHMARK(BM_TwoHundredOpponentFightSecond)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
