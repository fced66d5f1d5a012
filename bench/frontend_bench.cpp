// Figures for the front end: loading each scene headless, and the
// real program's start to the first drawn frame of the splash.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/GameHost.h"
#include "game/content/CarSelectionScene.h"
#include "game/content/Content.h"
#include "game/content/MainMenuScene.h"
#include "game/content/SplashScene.h"
#include "game/content/WaveArenaScene.h"
#include "game/enemies/EnemyManager.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path Scratch(const std::string& name) {
  return fs::temp_directory_path() / ("turnbuckle-bench-" + std::to_string(::getpid()) + name);
}

// The load as a scene change does it, with the systems of a headless run: the
// old scene goes, the new one is built and woken, and its first frame runs
// every Start.
void BM_SceneLoad(benchmark::State& state, const char* scene) {
  eng::Log::ToStderr(false);
  eng::Resources::SetDataDirectory(TURNBUCKLE_DATA_DIR);
  game::Content::RegisterAll();
  const fs::path prefs = Scratch("-prefs.json");
  eng::HostOptions options;
  options.headless = true;
  options.firstScene = game::SplashScene::kName;
  options.seconds = 1e9;
  eng::Prefs::Open(prefs);
  eng::GameHost host(options);
  if (host.Start()) {
    eng::Prefs::Close();
    return state.SkipWithError("the game did not start");
  }
  for (auto _ : state) {
    // The list outlives scenes by design; a load adds its opponents again.
    game::EnemyManager::enemyList.clear();
    host.engine().LoadSceneNow(scene);
    host.engine().Frame(1.0f / 60.0f);
  }
  // What was built, so the figure is known to cover the whole scene.
  state.counters["objects"] = static_cast<double>(host.engine().activeScene().objects().size());
  state.SetLabel(scene);
  eng::Prefs::Close();
  fs::remove(prefs);
}
BENCHMARK_CAPTURE(BM_SceneLoad, splash, game::SplashScene::kName)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK_CAPTURE(BM_SceneLoad, menu, game::MainMenuScene::kName)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK_CAPTURE(BM_SceneLoad, shop, game::CarSelectionScene::kName)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK_CAPTURE(BM_SceneLoad, game, game::WaveArenaScene::kName)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// The program in a window (off screen), told by a script to print its state
// as soon as its first frame has been drawn and shown: the line's arrival,
// less the moment the program was started, is the time to the first drawn
// frame of the splash.
void BM_ProgramStartToFirstSplashFrame(benchmark::State& state) {
  const fs::path script = Scratch("-first-frame.txt");
  const fs::path prefs = Scratch("-start-prefs.json");
  // Times count from the first frame: the line is due before the second.
  std::ofstream(script) << "at 0.001 dump-state\nat 0.002 quit\n";
  std::vector<std::string> args = {TURNBUCKLE_BINARY, "--script", script.string(), "--prefs",
                                   prefs.string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  double whole = 0.0;
  for (auto _ : state) {
    int out[2];
    if (pipe(out) != 0) return state.SkipWithError("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto began = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
      close(out[0]);
      return state.SkipWithError("cannot start the program");
    }
    // The state line is the first that starts with '{'.
    std::string seen;
    char buffer[4096];
    double firstFrame = -1.0;
    for (ssize_t n; firstFrame < 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
      seen.append(buffer, static_cast<std::size_t>(n));
      if (seen.find("\n{") != std::string::npos || seen.rfind("{", 0) == 0) {
        firstFrame =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      }
    }
    while (read(out[0], buffer, sizeof buffer) > 0) {
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    whole += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (firstFrame < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      return state.SkipWithError("the program printed no state after its first frame");
    }
    state.SetIterationTime(firstFrame);
  }
  state.counters["whole_run_ms"] =
      benchmark::Counter(whole * 1e3 / static_cast<double>(state.iterations()));
  fs::remove(script);
  fs::remove(prefs);
}
BENCHMARK(BM_ProgramStartToFirstSplashFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
