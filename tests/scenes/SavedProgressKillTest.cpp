#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/state/LevelConstants.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kLanes = 10;  // careers played side by side, each on its own saved file
constexpr int kRunsPerLane = 5;
constexpr int kLevel = 1;  // the quickest career fight to win
constexpr unsigned kDefaultSeed = 20261230;
constexpr double kSafeAfter = 3.0;
// Up to the result screen the game runs as fast as it can, then in real time,
// as a player looks at the result.
constexpr double kFastStep = 0.5;
constexpr double kRealTimeStep = 0.05;
constexpr double kLongestFight = 120.0;  // game seconds; the bot wins level 1 in about 17 of them
// The share of kills timed from the result screen rather than from the start.
constexpr double kKillsAfterResult = 0.6;
constexpr double kLongestAfterResult = 6.0;
// The run replays exactly up to the kill: with these choices the bot wins.
constexpr const char* kBot =
    "at 0 autoplay standing ObjectiveOkButton RateLaterButton VideoYesButton\n"
    "at 0 autoplay on 11";

// The headless game in a career fight, fed its script through a pipe in lockstep.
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
    const std::string levelArg = fmt::format("levelNo={}", kLevel);
    const char* argv[] = {TURNBUCKLE_APP,   "--headless",     "--script", "-",     "--prefs",
                          prefsArg.c_str(), "--scene",        "Game",     "--set", "mode=0",
                          "--set",          levelArg.c_str(), nullptr};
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
  // Lets the game play on for that many game seconds; its state then, or
  // nothing once it stopped answering.
  std::optional<json> Play(double seconds) {
    if (!Send(fmt::format("at +{} dump-state", seconds))) return std::nullopt;
    char* line = nullptr;
    std::size_t capacity = 0;
    std::optional<json> state;
    while (!state && ::getline(&line, &capacity, fromGame_) > 0) {
      json doc = json::parse(line, nullptr, false);
      if (doc.is_object() && doc.contains("screens")) state = std::move(doc);
    }
    std::free(line);
    return state;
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

// When a run is killed: so long after its start, or after its result screen opened.
struct KillMoment {
  bool afterResult;
  double seconds;
};

struct Tally {
  int kills = 0;
  int afterResult = 0;
  int safeAfterResult = 0;  // kills 3 s or more after the result screen opened
  int unreadable = 0;
  int wentBack = 0;
  int rewardsLost = 0;
  std::vector<std::string> faults;
};

bool ResultOpen(const json& state) {
  const json& screens = state["screens"];
  return std::find(screens.begin(), screens.end(), "LevelComplete") != screens.end();
}

std::optional<json> ReadSaved(const fs::path& file) {
  if (!fs::exists(file)) return json::object();
  std::ifstream in(file, std::ios::binary);
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  return doc;
}

int IntOf(const json& saved, const char* key) {
  const json value = saved.value(key, json());
  return value.is_number_integer() ? value.get<int>() : 0;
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

// A run of the level from its start to the kill.
struct Run {
  Clock::time_point start;
  std::optional<Clock::time_point> result;  // the result screen was seen open
  Clock::time_point killed;
  std::chrono::system_clock::time_point killedWall;
};

Run PlayUntilKilled(const fs::path& file, KillMoment moment, Tally& tally) {
  Run run;
  auto killed = [&] {
    // Timed at the signal: the reap and the read after it take long on a loaded machine.
    run.killed = Clock::now();
    run.killedWall = std::chrono::system_clock::now();
    return run;
  };
  auto fail = [&](const std::string& why) {
    tally.faults.push_back(why);
    return killed();
  };
  Game game(file);
  run.start = Clock::now();
  auto killAt = [&]() -> std::optional<Clock::time_point> {
    if (moment.afterResult && !run.result) return std::nullopt;
    return (moment.afterResult ? *run.result : run.start) +
           std::chrono::duration_cast<Clock::duration>(Seconds(moment.seconds));
  };
  if (!game.started() || !game.Send(kBot)) return fail("the game did not start");
  const auto step = std::chrono::duration_cast<Clock::duration>(Seconds(kRealTimeStep));
  for (Clock::time_point next;; next += step) {
    std::optional<Clock::time_point> kill = killAt();
    if (run.result) std::this_thread::sleep_until(std::min(next, *kill));
    if (kill && Clock::now() >= *kill) break;
    std::optional<json> state = game.Play(run.result ? kRealTimeStep : kFastStep);
    if (!state) return fail("the game stopped answering");
    if (!run.result && ResultOpen(*state)) {
      run.result = Clock::now();  // it opened a moment before: the kill checks lean safe
      next = *run.result;
    }
    if (state->at("GameConstants").value("levelFailed", false))
      return fail(fmt::format("the bot lost level {}", kLevel));
    if (!run.result && state->value("time", 0.0) > kLongestFight) {
      return fail(fmt::format("no result screen after {} s of play", kLongestFight));
    }
  }
  killed();
  game.Kill();
  return run;
}

// One kill: what survived must be readable, must not have lost ground and,
// long enough after the result screen opened, must hold the match's reward.
void KillOnce(const fs::path& file, KillMoment moment, json& saved, double& toResult,
              Tally& tally) {
  ++tally.kills;
  const Run run = PlayUntilKilled(file, moment, tally);
  std::optional<json> after = ReadSaved(file);
  if (!after) {
    ++tally.unreadable;
    tally.faults.push_back("the saved file does not parse");
    return;
  }
  for (const auto& [key, value] : saved.items()) {
    const json now = after->value(key, json());
    // The rate-us prompt counts its showings up and back down when answered.
    const bool rises = value.is_number_integer() && key != "rateus";
    if (now.is_null() ||
        (rises && (!now.is_number_integer() || now.get<long long>() < value.get<long long>()))) {
      ++tally.wentBack;
      tally.faults.push_back(fmt::format("{} went back from {} to {}", key, value.dump(),
                                         now.is_null() ? "nothing" : now.dump()));
    }
  }
  if (run.result) {
    toResult = Seconds(*run.result - run.start).count();
    const double sinceResult = Seconds(run.killed - *run.result).count();
    ++tally.afterResult;
    const int reward = game::LevelConstants::levelReward[kLevel - 1];
    if (sinceResult >= kSafeAfter) {
      ++tally.safeAfterResult;
      if (IntOf(*after, "cash") < IntOf(saved, "cash") + reward ||
          IntOf(*after, "unlocklevel") < kLevel + 1) {
        ++tally.rewardsLost;
        tally.faults.push_back(fmt::format(
            "level {} won {:.1f} s before the kill: cash {} and unlocklevel {} in the file, from "
            "cash {} before the match and a reward of {} ({})",
            kLevel, sinceResult, IntOf(*after, "cash"), IntOf(*after, "unlocklevel"),
            IntOf(saved, "cash"), reward, SaveMoments(file, run.killedWall)));
      }
    }
  }
  saved = *after;
}

void PlayLane(const fs::path& dir, unsigned seed, Tally& tally) {
  std::mt19937 random(seed);
  std::bernoulli_distribution afterResult(kKillsAfterResult);
  const fs::path file = dir / "prefs.json";
  json saved = json::object();
  double toResult = 2.5;  // a first guess, then what the last won match took
  for (int run = 0; run < kRunsPerLane; ++run) {
    const KillMoment moment =
        afterResult(random)
            ? KillMoment{true,
                         std::uniform_real_distribution<double>(0, kLongestAfterResult)(random)}
            : KillMoment{false, std::uniform_real_distribution<double>(0, toResult)(random)};
    KillOnce(file, moment, saved, toResult, tally);
  }
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().find("unreadable") != std::string::npos) {
      ++tally.unreadable;
      tally.faults.push_back("a saved file was set aside as unreadable");
    }
  }
}

TEST(SavedProgressKill, atRandomMomentsOfCareerMatchesLosesNoProgressNorReward) {
  ::signal(SIGPIPE, SIG_IGN);
  const char* seedText = std::getenv("TURNBUCKLE_KILL_SEED");
  const unsigned seed = seedText ? static_cast<unsigned>(std::stoul(seedText)) : kDefaultSeed;
  std::cout << fmt::format("kill seed {} (TURNBUCKLE_KILL_SEED replays another)\n", seed);
  const fs::path root = fs::temp_directory_path() / fmt::format("turnbuckle-kill-{}", ::getpid());
  fs::remove_all(root);
  std::vector<Tally> tallies(kLanes);
  std::vector<std::thread> lanes;
  for (int lane = 0; lane < kLanes; ++lane) {
    const fs::path dir = root / std::to_string(lane);
    fs::create_directories(dir);
    lanes.emplace_back([&tallies, dir, lane, seed] { PlayLane(dir, seed + lane, tallies[lane]); });
  }
  for (std::thread& t : lanes) t.join();
  Tally all;
  for (int lane = 0; lane < kLanes; ++lane) {
    const Tally& t = tallies[lane];
    all.kills += t.kills;
    all.afterResult += t.afterResult;
    all.safeAfterResult += t.safeAfterResult;
    all.unreadable += t.unreadable;
    all.wentBack += t.wentBack;
    all.rewardsLost += t.rewardsLost;
    for (const std::string& fault : t.faults) ADD_FAILURE() << "lane " << lane << ": " << fault;
  }
  std::cout << fmt::format(
      "{} kills, {} after the result screen opened, {} of them 3 s or more after: {} unreadable "
      "files, {} keys gone back, {} rewards lost\n",
      all.kills, all.afterResult, all.safeAfterResult, all.unreadable, all.wentBack,
      all.rewardsLost);
  EXPECT_GT(all.safeAfterResult, 0);
  fs::remove_all(root);
}

}  // namespace
