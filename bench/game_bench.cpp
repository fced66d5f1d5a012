// Figures for the game: one headless frame of the training arena, with the
// fighter, the dummy, the touch controls and the camera rig all running
// (target: at most 0.2 ms median).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/GameHost.h"
#include "game/content/Content.h"
#include "game/content/TrainingArenaScene.h"

namespace {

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
  for (int i = 0; i < 120; ++i) host.engine().Frame(1.0f / 60.0f);  // settled on the mat
  for (auto _ : state) host.engine().Frame(1.0f / 60.0f);
}
BENCHMARK(BM_TrainingArenaFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
