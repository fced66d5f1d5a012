#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// One of the fight's own log lines, written as the first wave is read.
constexpr std::string_view kGameLine = "Enemy names : Ramp1";

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Holds(const std::string& text) {
  return text.find(kGameLine) != std::string::npos;
}

struct LogCase {
  const char* label;
  std::vector<std::string> args;  // beside the fight's own
  bool onTerminal;                // the game's lines on standard error
  bool inDataFolder;              // in the user data folder's log file
  bool inLogFile;                 // in the file --log names
};

class WindowLogRun : public ::testing::TestWithParam<LogCase> {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("turnbuckle-window-log-" + std::to_string(::getpid()) + "-" + GetParam().label);
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The real game for half a second of the level-1 fight, its user data
  // folder under the test's own (SDL follows XDG_DATA_HOME); what it wrote to
  // standard error.
  std::string Run(std::vector<std::string> args) {
    args.insert(args.begin(),
                {TURNBUCKLE_APP, "--scene", "Game", "--set", "levelNo=1", "--seconds", "0.5"});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> storage;
    for (char** e = environ; *e; ++e) {
      const std::string_view v(*e);
      if (!v.starts_with("XDG_DATA_HOME=") && !v.starts_with("ASAN_OPTIONS=")) {
        storage.emplace_back(v);
      }
    }
    // The window loads the GL driver, whose leaks are not the game's.
    for (std::string v :
         {"XDG_DATA_HOME=" + (dir / "data").string(), std::string("ASAN_OPTIONS=detect_leaks=0"),
          std::string("SDL_VIDEODRIVER=offscreen"), std::string("SDL_AUDIODRIVER=dummy")}) {
      storage.push_back(v);
    }
    std::vector<char*> env;
    for (std::string& s : storage) env.push_back(s.data());
    env.push_back(nullptr);
    const std::string errors = (dir / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    exitCode = -1;
    if (posix_spawn(&pid, TURNBUCKLE_APP, &actions, nullptr, argv.data(), env.data()) == 0) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    return ReadFile(errors);
  }

  fs::path dir;
  int exitCode = -1;
};

// A player's window keeps the terminal quiet: the game log goes to a file in
// the user data folder, and to the terminal as well only when asked. Headless
// runs and --log print it as they always did.
TEST_P(WindowLogRun, TheLogGoesWhereTheRunAsks) {
  const LogCase& c = GetParam();
  std::vector<std::string> args = c.args;
  for (std::string& a : args) {
    if (a == "LOGFILE") a = (dir / "asked.log").string();
  }
  const std::string terminal = Run(args);
  ASSERT_EQ(exitCode, 0) << terminal;
  EXPECT_EQ(Holds(terminal), c.onTerminal) << terminal;
  const fs::path dataLog = dir / "data" / "Turnbuckle" / "Turnbuckle" / "turnbuckle.log";
  EXPECT_EQ(Holds(ReadFile(dataLog)), c.inDataFolder) << dataLog;
  EXPECT_EQ(Holds(ReadFile(dir / "asked.log")), c.inLogFile);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, WindowLogRun,
    ::testing::Values(LogCase{"Window", {}, false, true, false},
                      LogCase{"WindowAskedForTheTerminal", {"--log-console"}, true, true, false},
                      LogCase{"Headless", {"--headless"}, true, false, false},
                      LogCase{"WindowWithLog", {"--log", "LOGFILE"}, true, false, true}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
