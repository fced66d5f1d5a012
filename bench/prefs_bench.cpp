// What saving the progress costs: a whole synced save, and the part of an
// autosave that the frame thread pays (the snapshot handed to the writer).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Prefs.h"

namespace {

namespace fs = std::filesystem;
using eng::Prefs;

// A store the size of a finished career: the progress keys and every fighter owned.
void OpenCareerStore(const fs::path& file) {
  Prefs::Open(file);
  for (const char* key :
       {"initialvalue", "xplevel", "cash", "unlocklevel", "removeadds", "rateus"}) {
    Prefs::SetInt(key, 1000);
  }
  Prefs::SetString("steeringmode", "wheel");
  for (int i = 0; i < 5; ++i) Prefs::SetInt("car" + std::to_string(i), 1);
}

fs::path BenchFile() {
  return fs::temp_directory_path() / ("turnbuckle-prefs-bench-" + std::to_string(::getpid())) /
         "prefs.json";
}

void BM_PrefsSaveSynced(benchmark::State& state) {
  const fs::path file = BenchFile();
  OpenCareerStore(file);
  int cash = 0;
  for (auto _ : state) {
    Prefs::SetInt("cash", ++cash);
    benchmark::DoNotOptimize(Prefs::Save());
  }
  Prefs::Close();
  fs::remove_all(file.parent_path());
}
BENCHMARK(BM_PrefsSaveSynced)->Unit(benchmark::kMillisecond);

void BM_PrefsAutosaveOnFrameThread(benchmark::State& state) {
  const fs::path file = BenchFile();
  OpenCareerStore(file);
  auto now = Prefs::Clock::now();
  Prefs::SetClock([&now] { return now; });
  int cash = 0;
  for (auto _ : state) {
    Prefs::SetInt("cash", ++cash);
    now += Prefs::kAutosaveDelay;  // every frame measured is one that saves
    Prefs::SaveIfDue();
  }
  Prefs::WaitForWriter();
  Prefs::Close();
  fs::remove_all(file.parent_path());
}
BENCHMARK(BM_PrefsAutosaveOnFrameThread)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
