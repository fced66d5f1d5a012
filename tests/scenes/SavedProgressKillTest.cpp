#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kLanes = 5;  // lanes run side by side, each on its own saved file
constexpr int kRunsPerLane = 10;
constexpr double kLineEvery = 0.05;
constexpr double kSafeAfter = 3.0;

// Keys of the run's own, so the game's own writes (a first-run set-up) never
// mix with the rising values.
constexpr const char* kCounter = "kill-run-counter";
constexpr const char* kLevel = "kill-run-level";

struct Sent {
  int counter;
  int level;
  Clock::time_point at;
};

struct Outcome {
  std::vector<std::string> faults;
};

// The headless game, fed its script through a pipe in lockstep.
class Game {
 public:
  explicit Game(const fs::path& prefs) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string prefsArg = prefs.string();
    const char* argv[] = {TURNBUCKLE_APP, "--headless",     "--script", "-",
                          "--prefs",      prefsArg.c_str(), nullptr};
    if (posix_spawn(&pid_, TURNBUCKLE_APP, &actions, nullptr, const_cast<char**>(argv), environ) !=
        0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    toGame_ = in[1];
    fromGame_ = ::fdopen(out[0], "r");
  }
  ~Game() {
    Kill();
    if (toGame_ >= 0) ::close(toGame_);
    if (fromGame_) std::fclose(fromGame_);
  }

  bool started() const { return pid_ > 0 && fromGame_; }
  bool Send(const std::string& line) {
    const std::string text = line + "\n";
    return ::write(toGame_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }
  // A dump-state line comes back once the game has run every line sent
  // before it: the first says the game is up, later ones that a write is in.
  bool Acknowledged() {
    if (!Send("at +0 dump-state")) return false;
    char* line = nullptr;
    std::size_t capacity = 0;
    const bool read = ::getline(&line, &capacity, fromGame_) > 0;
    std::free(line);
    return read;
  }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int toGame_ = -1;
  FILE* fromGame_ = nullptr;
};

std::optional<nlohmann::json> ReadSaved(const fs::path& file, std::string& fault) {
  if (!fs::exists(file)) return nlohmann::json::object();
  std::ifstream in(file, std::ios::binary);
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    fault = "the saved file does not parse";
    return std::nullopt;
  }
  return doc;
}

// Tells a save never started from one the disk was slow to finish: the file's
// change time is its rename, a leftover temporary file is a save under way.
std::string SaveMoments(const fs::path& file, std::chrono::system_clock::time_point killedAt) {
  auto before = [&](const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1.0;
    const auto changed = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(st.st_ctim.tv_sec) +
            std::chrono::nanoseconds(st.st_ctim.tv_nsec)));
    return Seconds(killedAt - changed).count();
  };
  std::string moments = fmt::format("the file was replaced {:.2f} s before the kill", before(file));
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    if (entry.path().filename().string().find(".tmp-") == std::string::npos) continue;
    moments += fmt::format("; a save under way wrote {:.2f} s before", before(entry.path()));
  }
  return moments;
}

// One run: writes rising values until the kill, then reads what survived.
void KillOnce(const fs::path& file, double killAfter, int& next, nlohmann::json& before,
              Outcome& outcome) {
  auto fail = [&](const std::string& why) { outcome.faults.push_back(why); };
  std::vector<Sent> sent;
  Clock::time_point killedAt;
  std::chrono::system_clock::time_point killedWall;
  {
    Game game(file);
    if (!game.started() || !game.Acknowledged()) return fail("the game did not start");
    const Clock::time_point start = Clock::now();
    const Clock::time_point kill =
        start + std::chrono::duration_cast<Clock::duration>(Seconds(killAfter));
    for (Clock::time_point t = start; t < kill && Clock::now() < kill;
         t += std::chrono::milliseconds(50)) {
      std::this_thread::sleep_until(t);
      Sent s{next, next / 10, {}};
      ++next;
      game.Send(fmt::format("at +{} pref {} {}", kLineEvery, kCounter, s.counter));
      if (s.counter % 10 == 0) game.Send(fmt::format("at +0 pref {} {}", kLevel, s.level));
      if (!game.Acknowledged()) return fail("the game stopped answering");
      s.at = Clock::now();  // the game holds the value from here on
      sent.push_back(s);
    }
    std::this_thread::sleep_until(kill);
    // Timed at the signal: the reap and the read after it take seconds on a loaded machine.
    killedAt = Clock::now();
    killedWall = std::chrono::system_clock::now();
    game.Kill();
  }
  std::string fault;
  std::optional<nlohmann::json> after = ReadSaved(file, fault);
  if (!after) return fail(fault);
  for (const auto& [key, value] : before.items()) {  // every key, the game's own too
    const nlohmann::json now = after->value(key, nlohmann::json());
    if (now.is_null()) {
      fail(fmt::format("{} is gone", key));
    } else if (value.is_number_integer() &&
               (!now.is_number_integer() || now.get<long long>() < value.get<long long>())) {
      fail(fmt::format("{} went back from {} to {}", key, value.dump(), now.dump()));
    }
  }
  for (const Sent& s : sent) {
    if (Seconds(killedAt - s.at).count() >= kSafeAfter && after->value(kCounter, 0) < s.counter) {
      fail(fmt::format("{} {} written {:.1f} s before the kill is not in the file ({})", kCounter,
                       s.counter, Seconds(killedAt - s.at).count(), SaveMoments(file, killedWall)));
      break;
    }
  }
  before = *after;
}

Outcome RunLane(const fs::path& dir, unsigned seed) {
  Outcome outcome;
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> moment(0.2, 7.0);
  const fs::path file = dir / "prefs.json";
  nlohmann::json saved = nlohmann::json::object();
  int next = 1;
  for (int run = 0; run < kRunsPerLane; ++run) {
    KillOnce(file, moment(random), next, saved, outcome);
  }
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().find("unreadable") != std::string::npos) {
      outcome.faults.push_back("a saved file was set aside as unreadable");
    }
  }
  return outcome;
}

TEST(SavedProgress, killAtFiftyRandomMomentsLeavesAReadableFileThatNeverGoesBack) {
  ::signal(SIGPIPE, SIG_IGN);
  const fs::path root = fs::temp_directory_path() / fmt::format("turnbuckle-kill-{}", ::getpid());
  fs::remove_all(root);
  std::vector<Outcome> outcomes(kLanes);
  std::vector<std::thread> lanes;
  for (int lane = 0; lane < kLanes; ++lane) {
    const fs::path dir = root / std::to_string(lane);
    fs::create_directories(dir);
    lanes.emplace_back([&outcomes, dir, lane] { outcomes[lane] = RunLane(dir, 1234u + lane); });
  }
  for (std::thread& t : lanes) t.join();
  for (int lane = 0; lane < kLanes; ++lane) {
    for (const std::string& fault : outcomes[lane].faults)
      ADD_FAILURE() << "lane " << lane << ": " << fault;
  }
  fs::remove_all(root);
}

}  // namespace
