#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int exitCode = -1;
  std::vector<std::string> errorLines;  // what the game wrote to standard error
};

// The test program runs without leak checks (the window tests load the GL
// driver); the headless game it starts has none of that and is checked.
std::vector<char*> LeakCheckedEnvironment(std::vector<std::string>& storage) {
  for (char** e = environ; *e; ++e) {
    if (!std::string_view(*e).starts_with("ASAN_OPTIONS=")) storage.emplace_back(*e);
  }
  storage.emplace_back("ASAN_OPTIONS=detect_leaks=1");
  std::vector<char*> env;
  for (std::string& s : storage) env.push_back(s.data());
  env.push_back(nullptr);
  return env;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class BadInputRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("turnbuckle-bad-input-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The real game, headless, with its saved file in the test's folder.
  RunResult Run(std::vector<std::string> args) {
    args.insert(args.begin(),
                {TURNBUCKLE_APP, "--headless", "--prefs", (dir / "prefs.json").string()});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string errors = (dir / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    RunResult result;
    pid_t pid = -1;
    std::vector<std::string> storage;
    std::vector<char*> env = LeakCheckedEnvironment(storage);
    if (posix_spawn(&pid, TURNBUCKLE_APP, &actions, nullptr, argv.data(), env.data()) == 0) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::istringstream text(ReadFile(errors));
    for (std::string line; std::getline(text, line);) {
      if (!line.empty()) result.errorLines.push_back(line);
    }
    return result;
  }
  fs::path Script(const std::string& text) {
    const fs::path file = dir / "run.script";
    std::ofstream(file) << text;
    return file;
  }

  fs::path dir;
};

struct BadStart {
  const char* what;
  std::vector<std::string> args;
  const char* script;  // written to a file and passed with --script when set
  const char* message;
};

// Each refuses to start with one line that says what was wrong, and exit code 2.
TEST_F(BadInputRun, BadCommandLinesAndScriptsStopTheRunWithOneLine) {
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const BadStart cases[] = {
      {"unknown option", {"--bogus"}, nullptr, "--bogus"},
      {"seconds not a number", {"--seconds", "abc"}, nullptr, "expects a number of seconds"},
      {"seconds infinite", {"--seconds", "inf"}, nullptr, "expects a number of seconds"},
      {"option without its value", {"--seconds"}, nullptr, "--seconds"},
      {"set without a value", {"--set", "mode"}, nullptr, "expects FIELD=VALUE"},
      {"set of a bad number", {"--set", "mode=x"}, nullptr, "mode"},
      {"unknown scene", {"--scene", "Nowhere"}, nullptr, "no scene named 'Nowhere'"},
      {"missing script", {"--script", "/nonexistent/run.script"}, nullptr, "script: cannot read"},
      {"unknown command", {}, "at 1 dance\n", "script line 1: unknown command 'dance'"},
      {"bad number", {}, "at 1.x quit\n", "script line 1: bad time '1.x'"},
      {"bad pref value", {}, "at 1 pref cash lots\n", "script line 1: bad whole number 'lots'"},
      {"time going back", {}, "at 2 dump-state\nat 1 quit\n", "script line 2: time 1 is before"},
      {"script that is a folder", {"--script", dir.string()}, nullptr, "it is a folder"},
      {"script that never ends", {"--script", "/dev/zero"}, nullptr, "it is not a regular file"},
      {"script that is a FIFO", {"--script", fifo.string()}, nullptr, "it is not a regular file"},
      {"log in a missing folder", {"--log", (dir / "none" / "log.txt").string()}, nullptr,
       "--log: cannot write"},
      {"audio trace into a folder", {"--audio-trace", dir.string()}, nullptr, "it is a folder"},
      {"audio trace into a FIFO", {"--audio-trace", fifo.string()}, nullptr,
       "it is not a regular file"},
      {"negative seed", {"--seed", "-1"}, nullptr, "--seed: expects a whole number"},
      {"seed beyond 64 bits", {"--seed", "99999999999999999999"}, nullptr,
       "--seed: expects a whole number"},
  };
  for (const BadStart& c : cases) {
    std::vector<std::string> args = c.args;
    if (c.script) args.insert(args.end(), {"--script", Script(c.script).string()});
    const RunResult run = Run(args);
    EXPECT_EQ(run.exitCode, 2) << c.what;
    ASSERT_EQ(run.errorLines.size(), 1u) << c.what;
    EXPECT_NE(run.errorLines[0].find(c.message), std::string::npos)
        << c.what << ": " << run.errorLines[0];
  }
  EXPECT_FALSE(fs::exists(dir / "none")) << "--log made the folder it was to write in";
}

// A saved file that is not ours is kept aside untouched; the run plays on
// from defaults and writes a good file at its end.
TEST_F(BadInputRun, AHostileSavedFileIsSetAsideAndTheRunGoesOn) {
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"deeply nested", std::string(100000, '[') + std::string(100000, ']')},
      {"huge", "{\"cash\": 1, \"pad\": \"" + std::string(2 << 20, 'x') + "\"}"},
      {"not UTF-8", "{\"name\": \"caf\xe9\"}"},
      {"wrong type", "{\"cash\": [1500]}"},
      {"a key that breaks the line", "{\"a\\nb\": true}"},
      {"truncated", "{\"cash\": 15"},
  };
  for (const auto& c : cases) {
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
    std::ofstream(dir / "prefs.json", std::ios::binary) << c.content;
    const RunResult run = Run({"--script", Script("at 0.5 pref cash 7\nat 1 quit\n").string()});
    EXPECT_EQ(run.exitCode, 0) << c.what;
    int unreadableLines = 0;  // whole lines, however hostile the file's keys
    for (const std::string& line : run.errorLines) {
      unreadableLines += line.find("is unreadable") != std::string::npos &&
                         line.ends_with("and started from defaults");
    }
    EXPECT_EQ(unreadableLines, 1) << c.what;
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().filename().string().starts_with("prefs.json.unreadable-"))
        aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u) << c.what;
    EXPECT_EQ(ReadFile(aside[0]), c.content) << c.what;
    EXPECT_NE(ReadFile(dir / "prefs.json").find("\"cash\": 7"), std::string::npos) << c.what;
  }
}

}  // namespace
