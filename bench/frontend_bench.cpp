// Figures for the front end: building the main-menu scene headless, and the
// real program's start to the first drawn frame of the splash.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"
#include "game/content/Content.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path Scratch(const std::string& name) {
  return fs::temp_directory_path() / ("turnbuckle-bench-" + std::to_string(::getpid()) + name);
}

// The load as a scene change does it: the old scene goes, the new one is
// built and woken, and its first frame runs every Start.
void BM_MainMenuSceneLoad(benchmark::State& state) {
  eng::Time::Reset();
  eng::Resources::SetDataDirectory(TURNBUCKLE_DATA_DIR);
  game::Content::RegisterAll();
  const fs::path prefs = Scratch("-prefs.json");
  eng::Prefs::Open(prefs);
  eng::Engine engine;
  engine.AddSystem<eng::UiSystem>();
  engine.AddSystem<eng::AnimationSystem>();
  engine.AddSystem<eng::AudioSystem>();
  for (auto _ : state) {
    engine.LoadSceneNow("MainMenu");
    engine.Frame(1.0f / 60.0f);
  }
  // What was built, so the figure is known to cover the whole scene.
  state.counters["objects"] = static_cast<double>(engine.activeScene().objects().size());
  eng::Prefs::Close();
  fs::remove(prefs);
}
BENCHMARK(BM_MainMenuSceneLoad)->Unit(benchmark::kMillisecond)->MinTime(1.0);

double Seconds(const timespec& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The program in a window (off screen) asked for a picture of its first frame:
// the picture's file time, less the moment the program was started, is the
// time to the first drawn frame of the splash (encoding the picture included).
void BM_ProgramStartToFirstSplashFrame(benchmark::State& state) {
  const fs::path shot = Scratch("-splash.png");
  const fs::path prefs = Scratch("-start-prefs.json");
  std::vector<std::string> args = {TURNBUCKLE_BINARY, "--screenshot", shot.string(), "--at", "0",
                                   "--prefs",         prefs.string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                  "ASAN_OPTIONS=detect_leaks=0"};
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  double whole = 0.0;
  for (auto _ : state) {
    fs::remove(shot);
    timespec start{};
    clock_gettime(CLOCK_REALTIME, &start);
    const auto began = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
      state.SkipWithError("cannot start the program");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    whole += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    struct stat info {};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || stat(shot.c_str(), &info) != 0) {
      state.SkipWithError("the program drew no picture");
      return;
    }
    state.SetIterationTime(Seconds(info.st_mtim) - Seconds(start));
  }
  state.counters["whole_run_ms"] =
      benchmark::Counter(whole * 1e3 / static_cast<double>(state.iterations()));
  fs::remove(shot);
  fs::remove(prefs);
}
BENCHMARK(BM_ProgramStartToFirstSplashFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
