/*
 * Plays half an hour of random game twice from one script, once in this process and once in a
 * child program running alongside. The watch never stops the run here; it notes the modes and
 * pauses it meets and samples the live heap on a fixed simulated-time schedule. Afterwards the
 * heap peaks of the first and last third are compared to detect growth. The child is then awaited,
 * and its final state dump must equal this process's own, which shows that the seed determines the
 * run.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <malloc.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "BotRun.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/state/GameConstants.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count (g++ ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// POSIX leaves this declaration to the program; it hands the child this process's environment.
extern char** environ;

namespace frontendtest {
namespace {

namespace fs = std::filesystem;

constexpr double kSoakSeconds = 30 * 60;
constexpr double kSampleEvery = 60;
constexpr int kSeed = 2024;

// The live heap: what the game holds, not what the allocator keeps for reuse.
double LiveHeapMb() {
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer replaces malloc, so glibc's own statistics would not describe this heap.
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
  return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
#endif
}

// "VmHWM" (the peak) or "VmRSS" of this process, in MB.
double StatusMb(const std::string& key) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);) {
    // The file gives kB after some blanks, which stod skips, and it stops at the unit: "VmHWM:
    // 204800 kB" becomes 200.0. A key that is not found gives 0.
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  }
  return 0.0;
}

// The same run in a program of its own, started now and awaited later.
class ChildGame {
 public:
  ChildGame(const fs::path& dir, const std::string& script) {
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the child starts.
    std::ofstream(dir / "soak.txt") << script;
    out_ = dir / "out.txt";
    // These strings must outlive the spawn call, because argv only points into them.
    const std::string scriptArg = (dir / "soak.txt").string();
    const std::string prefsArg = (dir / "prefs.json").string();
    // Leftover progress would send the child down a different road from the start.
    fs::remove(prefsArg);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output goes to the file Wait reads later; standard error is dropped.
    posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {TURNBUCKLE_APP,    "--headless", "--seed",         "1",    "--script",
                          scriptArg.c_str(), "--prefs",    prefsArg.c_str(), nullptr};
    if (posix_spawn(&pid_, TURNBUCKLE_APP, &actions, nullptr, const_cast<char**>(argv), environ) !=
        0) {
      // After a failed spawn the pid is unspecified; -1 makes Wait report failure instead of
      // waiting on a stray process.
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
  }

  // The exit code (LeakSanitizer's is not 0), and the last dump-state line.
  int Wait(std::string& lastDump) {
    int status = 0;
    // Reading starts only after the child has exited, when its output is complete. A second call
    // would find no child left and return -1.
    if (pid_ <= 0 || ::waitpid(pid_, &status, 0) != pid_) return -1;
    std::ifstream in(out_);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty()) lastDump = line;
    }
    // A death by signal maps to 128 plus its number, as shells do: an abort, signal 6, gives 134,
    // so it can't pass for a clean 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  fs::path out_;
};

using BotSoak = BotRun;

// Random roads through every menu, mode and level, pauses, restarts and
// quits to the menu, for half an hour of game.
TEST_F(BotSoak, HalfAnHourOfRandomRoadsReplaysAndHoldsNoMoreMemory) {
  // The dump comes at 1800 s and the quit at 1800.05; Play's limit of 1801 lies beyond both, so
  // the script ends the run.
  const std::string script =
      fmt::format("at 0 autoplay roam on\nat 0 autoplay on {}\nat {} dump-state\nat {} quit\n",
                  kSeed, kSoakSeconds, kSoakSeconds + 0.05);
  // The process id keeps the files of test runs going on at the same time apart.
  const fs::path dir = fs::temp_directory_path() / fmt::format("turnbuckle-soak-{}", ::getpid());
  ChildGame child(dir, script);

  std::vector<double> live;
  std::set<int> modes;  // fought in "Game"
  bool paused = false;
  double nextSample = kSampleEvery;
  const int code = Play(script, kSoakSeconds + 1, [&] {
    if (eng::SceneManager::GetActiveScene().name() == "Game") {
      modes.insert(game::GameConstants::mode);
      paused = paused || game::GameConstants::isGamePause;
    }
    if (host && host->Now() >= nextSample) {
      live.push_back(LiveHeapMb());
      // Stepping from the planned time and not from the current one avoids drift: samples fall due
      // at 60, 120 and so on to 1800, 30 in all.
      nextSample += kSampleEvery;
    }
    return false;
  });
  ASSERT_EQ(code, 0);
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
  const std::vector<std::string> results = Results();
  std::cout << fmt::format("{} matches ({} won) in {:.0f} s simulated, {:.1f} s wall\n",
                           results.size(), std::count(results.begin(), results.end(), "won"),
                           simulatedSeconds, wallSeconds);
  EXPECT_EQ(modes, (std::set<int>{0, 1, 2})) << "the roads reach every mode";
  EXPECT_TRUE(paused) << "and pause a fight";
  EXPECT_GE(results.size(), 1u) << "and see a match through";

  ASSERT_EQ(live.size(), static_cast<std::size_t>(kSoakSeconds / kSampleEvery));
  // Of 30 samples a third is 10, so early covers 60 to 600 s and late 1260 to 1800 s.
  const auto third = static_cast<std::ptrdiff_t>(live.size() / 3);
  const double early = *std::max_element(live.begin(), live.begin() + third);
  const double late = *std::max_element(live.end() - third, live.end());
  std::cout << fmt::format(
      "live heap: {:.1f} MB at most in the first ten minutes, {:.1f} MB "
      "in the last; peak RSS {:.0f} MB\n",
      early, late, StatusMb("VmHWM"));
  // The fixed 4 MB gives a small heap some slack: an early peak of 10 MB allows 16, one of 100 MB
  // allows 124.
  EXPECT_LE(late, early * 1.2 + 4.0) << "memory grows with play";

  std::string childDump;
  EXPECT_EQ(child.Wait(childDump), 0) << "the replay ended cleanly, without a leak";
  const std::vector<nlohmann::json> dumps = Dumps();
  ASSERT_FALSE(dumps.empty());
  // Comparing parsed JSON leaves spacing and key order out of the verdict.
  EXPECT_EQ(nlohmann::json::parse(childDump), dumps.back()) << "the same seed, the same run";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace frontendtest
