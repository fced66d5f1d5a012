/*
 * Starts the real game as a headless child process with bad command lines, scripts, saved files
 * and data files, and judges it from outside by its exit code, its standard error and the files it
 * leaves. Each test works in a folder of its own, which holds the saved file, the script and the
 * captured errors. Most go through one helper that spawns the game, waits for it and collects the
 * result; the last test spawns it by hand because it has to talk to the game through pipes while
 * it runs. Tests that loop over cases reset the files that matter before each run, since the
 * folder is shared by the whole loop.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct RunResult {
  // Stays -1 if the game could not be started. A normal exit gives its own code, and death by a
  // signal gives 128 plus the signal number, so an abort (6) reads as 134 and cannot pass for an
  // expected 0, 1 or 2.
  int exitCode = -1;
  std::vector<std::string> errorLines;  // what the game wrote to standard error
};

// The test program runs without leak checks (the window tests load the GL
// driver); the headless game it starts has none of that and is checked.
std::vector<char*> LeakCheckedEnvironment(std::vector<std::string>& storage) {
  // An inherited ASAN_OPTIONS is left out, so that the one added below is the sole setting the
  // child sees.
  for (char** e = environ; *e; ++e) {
    if (!std::string_view(*e).starts_with("ASAN_OPTIONS=")) storage.emplace_back(*e);
  }
  storage.emplace_back("ASAN_OPTIONS=detect_leaks=1");
  // The pointers are taken once storage has stopped growing, because a reallocation would move the
  // strings and leave earlier pointers dangling. For the same reason the caller must keep storage
  // alive and unchanged until the spawn is done.
  std::vector<char*> env;
  for (std::string& s : storage) env.push_back(s.data());
  env.push_back(nullptr);
  return env;
}

// Gives the bytes unchanged, and an empty string when the file cannot be opened, so a missing file
// shows up as a failed comparison and not as an exception.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class BadInputRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test programs running side by side out of each other's
    // folders. Removing the folder first clears what an earlier process with the same id may have
    // left.
    dir = fs::temp_directory_path() /
          ("turnbuckle-bad-input-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The real game, headless, with its saved file in the test's folder.
  RunResult Run(std::vector<std::string> args) {
    // The program path goes first because it becomes argv[0]; the caller's arguments follow the
    // common ones.
    args.insert(args.begin(),
                {TURNBUCKLE_APP, "--headless", "--prefs", (dir / "prefs.json").string()});
    // These pointers lead into the strings of args, which must not change from here until the
    // spawn.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string errors = (dir / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input is at its end from the first read and standard output is thrown away, so just
    // standard error is left to judge.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // Truncating matters because one test calls Run many times: without it, lines of a longer
    // earlier run could remain in the file.
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    RunResult result;
    pid_t pid = -1;
    std::vector<std::string> storage;
    std::vector<char*> env = LeakCheckedEnvironment(storage);
    // posix_spawn returns an error number and not -1, so zero is the one value that means a child
    // exists to wait for.
    if (posix_spawn(&pid, TURNBUCKLE_APP, &actions, nullptr, argv.data(), env.data()) == 0) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::istringstream text(ReadFile(errors));
    // Blank lines are dropped, so the tests that expect one line are counting lines with text in
    // them.
    for (std::string line; std::getline(text, line);) {
      if (!line.empty()) result.errorLines.push_back(line);
    }
    return result;
  }
  // The file name is the same each time, so a second call replaces the first script. The test's
  // own folder must exist, which SetUp sees to.
  fs::path Script(const std::string& text) {
    const fs::path file = dir / "run.script";
    std::ofstream(file) << text;
    return file;
  }

  fs::path dir;
};

// One way to start the game wrongly. The message is a part of the expected line, not the whole of
// it, and what names the case when a check fails.
struct BadStart {
  const char* what;
  std::vector<std::string> args;
  const char* script;  // written to a file and passed with --script when set
  const char* message;
};

// Each refuses to start with one line that says what was wrong, and exit code 2.
TEST_F(BadInputRun, BadCommandLinesAndScriptsStopTheRunWithOneLine) {
  // Nothing ever writes to this FIFO, so a game that simply opened it for reading would block, and
  // Run, which waits without a time limit, would hang with it.
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Cases with a script text leave args empty and get their --script option in the loop below. The
  // largest seed tried, 99999999999999999999, is about 10^20, while 64 unsigned bits end near 1.8
  // * 10^19.
  const BadStart cases[] = {
      {"unknown option", {"--bogus"}, nullptr, "--bogus"},
      {"seconds not a number", {"--seconds", "abc"}, nullptr, "expects a number of seconds"},
      {"seconds infinite", {"--seconds", "inf"}, nullptr, "expects a number of seconds"},
      {"option without its value", {"--seconds"}, nullptr, "--seconds"},
      {"set without a value", {"--set", "mode"}, nullptr, "expects FIELD=VALUE"},
      {"set of a bad number", {"--set", "mode=x"}, nullptr, "mode"},
      {"set of an opponent there is not",
       {"--set", "onevsoneobject=99"},
       nullptr,
       "onevsoneobject: expects a whole number from 1 to 3, not '99'"},
      {"set of a fighter there is not",
       {"--set", "carNo=0"},
       nullptr,
       "carNo: expects a whole number from 1 to 4"},
      {"set of a mode there is not",
       {"--set", "mode=3"},
       nullptr,
       "mode: expects a whole number from 0 to 2"},
      {"data that is not a folder",
       {"--data", "/dev/null"},
       nullptr,
       "--data: expects a folder, not '/dev/null'"},
      {"unknown scene", {"--scene", "Nowhere"}, nullptr, "no scene named 'Nowhere'"},
      {"missing script", {"--script", "/nonexistent/run.script"}, nullptr, "script: cannot read"},
      {"unknown command", {}, "at 1 dance\n", "script line 1: unknown command 'dance'"},
      {"bad number", {}, "at 1.x quit\n", "script line 1: bad time '1.x'"},
      {"bad pref value", {}, "at 1 pref cash lots\n", "script line 1: bad whole number 'lots'"},
      {"time going back", {}, "at 2 dump-state\nat 1 quit\n", "script line 2: time 1 is before"},
      {"script that is a folder", {"--script", dir.string()}, nullptr, "it is a folder"},
      {"script that never ends", {"--script", "/dev/zero"}, nullptr, "it is not a regular file"},
      {"script that is a FIFO", {"--script", fifo.string()}, nullptr, "it is not a regular file"},
      {"log in a missing folder",
       {"--log", (dir / "none" / "log.txt").string()},
       nullptr,
       "--log: cannot write"},
      {"audio trace into a folder", {"--audio-trace", dir.string()}, nullptr, "it is a folder"},
      {"audio trace into a FIFO",
       {"--audio-trace", fifo.string()},
       nullptr,
       "it is not a regular file"},
      {"negative seed", {"--seed", "-1"}, nullptr, "--seed: expects a whole number"},
      {"seed beyond 64 bits",
       {"--seed", "99999999999999999999"},
       nullptr,
       "--seed: expects a whole number"},
  };
  for (const BadStart& c : cases) {
    std::vector<std::string> args = c.args;
    if (c.script) args.insert(args.end(), {"--script", Script(c.script).string()});
    const RunResult run = Run(args);
    EXPECT_EQ(run.exitCode, 2) << c.what;
    // An assertion and not an expectation, because the next check reads the first line and must
    // not run when there is none.
    ASSERT_EQ(run.errorLines.size(), 1u) << c.what;
    EXPECT_NE(run.errorLines[0].find(c.message), std::string::npos)
        << c.what << ": " << run.errorLines[0];
  }
  EXPECT_FALSE(fs::exists(dir / "none")) << "--log made the folder it was to write in";
}

// A saved file that is not ours is kept aside untouched; the run plays on
// from defaults and writes a good file at its end.
TEST_F(BadInputRun, AHostileSavedFileIsSetAsideAndTheRunGoesOn) {
  // The contents are std::string because they are built by repetition and compared byte for byte
  // later. In the UTF-8 case the byte e9 announces a longer sequence, but a plain quote follows
  // it.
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
    // Clears the set-aside file of the case before, which would otherwise be counted again below.
    // The script goes too, and is written anew for the run.
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
    std::ofstream(dir / "prefs.json", std::ios::binary) << c.content;
    // The script sets cash to 7, a value found in none of the contents above, so finding it in the
    // saved file proves that this run wrote it.
    const RunResult run = Run({"--script", Script("at 0.5 pref cash 7\nat 1 quit\n").string()});
    EXPECT_EQ(run.exitCode, 0) << c.what;
    int unreadableLines = 0;  // whole lines, however hostile the file's keys
    for (const std::string& line : run.errorLines) {
      // Adds 1 when both parts stand in the same line. A key whose line break reached the log
      // unescaped would split the message, and the count would come out as 0.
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
    // A plain text search, so it depends on the game writing a space after the colon.
    EXPECT_NE(ReadFile(dir / "prefs.json").find("\"cash\": 7"), std::string::npos) << c.what;
  }
}

// Hostile saved files, each through a whole start: the menus, a level-1 win
// by the bot, the saves. What the file held that the game can read is still
// there afterwards, changed only by the match (its reward, the next level, the
// rate-us count); what it cannot read is kept aside as it was and play starts
// as on a first run.
TEST_F(BadInputRun, NoHostileSavedFileLosesProgress) {
  const fs::path prefs = dir / "prefs.json";
  // Returns a function that writes the file later, when the loop calls it on a cleaned folder.
  // Path and content are captured by value, since the parameter is gone by then.
  const auto write = [prefs](std::string content) {
    return [prefs, content] { std::ofstream(prefs, std::ios::binary) << content; };
  };
  std::string nearlyTheCap = "{\"cash\":100,\"initialvalue\":1,\"unlocklevel\":1";
  // Each entry adds 38 bytes, so the loop ends at most 37 bytes past its limit of 1 MiB less 100,
  // and the text with its closing brace still fits in 1 MiB. It takes about 27,600 entries to get
  // there, so saving it again with even one more byte per entry would go over.
  for (int i = 0; nearlyTheCap.size() < (1 << 20) - 100; ++i) {
    nearlyTheCap += fmt::format(",\"k{:07}\":\"{:0>24}\"", i, i);
  }
  nearlyTheCap += "}";
  // What a first run holds after level 1 is won: the reward of 500 is already in the 1500, and
  // level 2 is open.
  const json firstRun = {{"cash", 1500}, {"unlocklevel", 2}, {"initialvalue", 1}};
  // The kept cash is the file's plus the reward of 500: 25000 becomes 25500. At the top the sum is
  // held back: 2147483547 + 500 would pass INT_MAX, so INT_MAX is expected. Winning level 1 opens
  // level 2 but does not lower a file already at level 6.
  const struct {
    const char* what;
    std::function<void()> make;
    json kept;     // after the run; empty: the file is set aside and play starts afresh
    int exitCode;  // the read-only file cannot take the save at exit
  } cases[] = {
      {"a marker written as text",
       write(R"({"car0":1,"car1":1,"cash":25000,"initialvalue":"1","unlocklevel":6})"),
       {{"car0", 1}, {"car1", 1}, {"cash", 25500}, {"initialvalue", 1}, {"unlocklevel", 6}},
       0},
      {"no marker",
       write(R"({"car1":1,"cash":25000,"unlocklevel":6})"),
       {{"car1", 1}, {"cash", 25500}, {"initialvalue", 1}, {"unlocklevel", 6}},
       0},
      {"cash written as text",
       write(R"({"cash":"25000","initialvalue":1,"unlocklevel":6})"),
       {{"cash", 25500}, {"unlocklevel", 6}},
       0},
      {"cash as a whole decimal",
       write(R"({"cash":25000.0,"initialvalue":1,"unlocklevel":6})"),
       {{"cash", 25500}, {"unlocklevel", 6}},
       0},
      {"cash at the top",
       write(R"({"cash":2147483547,"initialvalue":1,"unlocklevel":1})"),
       {{"cash", INT_MAX}, {"unlocklevel", 2}},
       0},
      {"rateus at the top",
       write(R"({"cash":0,"initialvalue":1,"unlocklevel":1,"rateus":2147483647})"),
       {{"cash", 500}, {"rateus", INT_MAX}},
       0},
      {"a compact file near the size limit",
       write(nearlyTheCap),
       {{"cash", 600}, {"unlocklevel", 2}, {"k0000007", fmt::format("{:0>24}", 7)}},
       0},
      {"a link to a good file",
       [&] {
         std::ofstream(dir / "real.json") << R"({"cash":25000,"initialvalue":1,"unlocklevel":6})";
         // The target is relative, so it is looked up from the link's own folder, where real.json
         // lies.
         fs::create_symlink("real.json", prefs);
       },
       {{"cash", 25500}, {"unlocklevel", 6}},
       0},
      {"a read-only file",
       [&] {
         std::ofstream(prefs) << R"({"cash":25000,"initialvalue":1,"unlocklevel":6})";
         // Taking away write permission comes after the content is written and the stream closed.
         fs::permissions(prefs, fs::perms::owner_read);
       },
       {{"cash", 25000}, {"unlocklevel", 6}},
       1},
      {"empty", write(""), {}, 0},
      {"truncated", write(R"({"cash": 15)"), {}, 0},
      {"deeply nested", write(std::string(100000, '[') + std::string(100000, ']')), {}, 0},
      {"huge", write("{\"cash\": 1, \"pad\": \"" + std::string(2 << 20, 'x') + "\"}"), {}, 0},
      {"not UTF-8", write("{\"name\": \"caf\xe9\"}"), {}, 0},
      {"a NUL byte", write(std::string("{\"cash\": 1\0}", 12)), {}, 0},
      {"cash that is not a number", write(R"({"cash":"lots","initialvalue":1})"), {}, 0},
      {"a folder", [&] { fs::create_directory(prefs); }, {}, 0},
      {"a FIFO", [&] { ::mkfifo(prefs.c_str(), 0600); }, {}, 0},
      {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", prefs); }, {}, 0},
  };
  // Written once for all cases, which is why the cleaning in the loop spares run.script.
  const std::string bot =
      Script(
          "at 0 autoplay standing ObjectiveOkButton RateLaterButton VideoYesButton\n"
          "at 0 autoplay route PlayButton LevelButton1 StartButton ShopPlayButton\n"
          "at 0 autoplay on 11\n")
          .string();
  for (const auto& c : cases) {
    // Here remove_all is needed where the test above gets by with remove, since a case may leave a
    // folder with something in it. On a link it removes the link and not its target.
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().filename() != "run.script") fs::remove_all(entry.path());
    }
    c.make();
    // Taken before the run, to compare with afterwards. The check follows links, so the link to a
    // good file is read through, while the FIFO and /dev/zero are not opened: reading them would
    // block or never end.
    const std::string before =
        fs::is_regular_file(prefs) ? ReadFile(prefs) : std::string("(not a regular file)");
    // Level selection opens on the page of the level last chosen: level 1 here, for every file.
    const RunResult run = Run({"--script", bot, "--seconds", "60", "--set", "levelNo=1"});
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().filename().string().starts_with("prefs.json.unreadable-"))
        aside.push_back(entry.path());
    }
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // fails the next check with the case's name.
    const json after = json::parse(ReadFile(prefs), nullptr, false);
    ASSERT_TRUE(after.is_object()) << c.what << ": the game wrote a file it cannot read";
    EXPECT_LE(fs::file_size(prefs), std::uintmax_t{1} << 20) << c.what;
    // A case that lists nothing to keep is held to the first-run values.
    const json& expected = c.kept.empty() ? firstRun : c.kept;
    for (const auto& [key, value] : expected.items()) {
      // Just the listed keys are compared, so others may be present. A missing key reads as null
      // and fails against its expected value.
      EXPECT_EQ(after.value(key, json()), value) << c.what << ": " << key;
    }
    if (c.kept.empty()) {
      ASSERT_EQ(aside.size(), 1u) << c.what;
      // The saved file may have been a folder, a FIFO or a link to a device, and then its being
      // set aside is all that is checked. The link test is separate because is_regular_file looks
      // at the target.
      if (fs::is_regular_file(aside[0]) && !fs::is_symlink(aside[0])) {
        EXPECT_EQ(ReadFile(aside[0]), before) << c.what;
      }
    } else {
      EXPECT_TRUE(aside.empty()) << c.what;
    }
    // True in the link case alone, since real.json is cleared away before each case.
    if (fs::exists(dir / "real.json")) {
      EXPECT_TRUE(fs::is_symlink(prefs)) << c.what << ": the link was replaced by a file";
    }
    if (c.exitCode != 0) {
      EXPECT_EQ(ReadFile(prefs), before) << c.what;
      EXPECT_NE(std::find_if(run.errorLines.begin(), run.errorLines.end(),
                             [](const std::string& l) { return l.ends_with("it is read-only"); }),
                run.errorLines.end())
          << c.what;
    }
  }
}

// Hostile values in the game's data files (a copy of the shipped folder, read
// with --data), each through a whole start: one line names the file, the key
// and the range the game lives with, the built-in values stand in, and the
// bot still wins level 1 (the reward and the next level are saved).
TEST_F(BadInputRun, HostileDataValuesEachGiveOneLineAndTheMatchStillEnds) {
  // The value is kept as JSON so that one table can hold whole numbers, decimals and 64-bit
  // numbers. 4294967297 is 2^32 + 1: cut down to 32 bits before the check, it would be 1 and pass
  // as a valid maxHp.
  const struct {
    const char* file;
    const char* pointer;  // into the file's JSON
    json value;
    const char* line;  // what the file's one line says of the value
  } cases[] = {
      {"GameSettings.json", "/timeScale", 0, "timeScale 0 is outside 0.1 to 10; using 1"},
      {"GameSettings.json", "/timeScale", 1e6, "is outside 0.1 to 10; using 1"},
      {"waves.json", "/levels/0/waves/0/opponents", 100000,
       "opponents: expected a whole number from 1 to 50"},
      {"player-fighter.json", "/walkSpeed", 1e6, "walkSpeed: expected a number from 0 to 20"},
      {"opponents.json", "/walkSpeed", 1e6, "walkSpeed: expected a number from 0 to 20"},
      {"opponents.json", "/maxHp", 4294967297LL, "maxHp: expected a whole number from 1 to 100000"},
      {"props.json", "/projectileSpeed", 1e6, "projectileSpeed: expected a number from 0.1 to 100"},
      {"touch-bindings.json", "/joystick/deadZone", 1,
       "joystick.deadZone: expected a number from 0 to 0.9"},
  };
  const std::string bot =
      Script(
          "at 0 autoplay standing ObjectiveOkButton RateLaterButton VideoYesButton\n"
          "at 0 autoplay route PlayButton LevelButton1 StartButton ShopPlayButton\n"
          "at 0 autoplay on 11\n")
          .string();
  const fs::path data = dir / "data";
  for (const auto& c : cases) {
    const std::string what = std::string(c.file) + " " + c.pointer;
    // A new copy for each case, so that one bad value at a time is in the folder.
    fs::remove_all(data);
    fs::copy(TURNBUCKLE_DATA_DIR, data, fs::copy_options::recursive);
    json doc = json::parse(ReadFile(data / c.file));
    // Assigning through a pointer creates a member that is not there, so a misspelt name would go
    // unnoticed here and show up later as a missing line.
    doc[json::json_pointer(c.pointer)] = c.value;
    std::ofstream(data / c.file) << doc.dump(2);
    // Starting from no cash and level 1 makes the win readable at the end: exactly 500 and level
    // 2.
    std::ofstream(dir / "prefs.json") << R"({"cash":0,"initialvalue":1,"unlocklevel":1})";
    const RunResult run =
        Run({"--data", data.string(), "--script", bot, "--seconds", "60", "--set", "levelNo=1"});
    EXPECT_EQ(run.exitCode, 0) << what;
    std::vector<std::string> lines;
    // Lines that do not name the changed file by its full path are left out of the count.
    for (const std::string& l : run.errorLines) {
      if (l.find((data / c.file).string()) != std::string::npos) lines.push_back(l);
    }
    ASSERT_EQ(lines.size(), 1u) << what;
    EXPECT_NE(lines[0].find(c.line), std::string::npos) << what << ": " << lines[0];
    const json after = json::parse(ReadFile(dir / "prefs.json"), nullptr, false);
    EXPECT_EQ(after.value("unlocklevel", 0), 2) << what << ": level 1 was not won";
    EXPECT_EQ(after.value("cash", 0), 500) << what;
  }
}

// A game driven through standard input, ended from outside while it waits for
// the next line: by a quit signal, or by its reader going away (the next
// dump-state then writes into a closed pipe). Each time it saves what was
// earned and exits 0, and a signal says so in the log.
TEST_F(BadInputRun, EndedFromOutsideWhileFollowingStandardInputItSaves) {
  const struct {
    const char* what;
    int signal;  // 0: the reader of standard output closes it instead
  } cases[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}, {"reader gone", 0}};
  for (const auto& c : cases) {
    const fs::path prefs = dir / "prefs.json";
    fs::remove(prefs);
    // Named from the game's side: it reads its script from in and writes its state to out. Index 0
    // is the reading end of each pipe and index 1 the writing end.
    int in[2], out[2];
    // Close-on-exec keeps the test's own ends out of the child. If the game inherited the reading
    // end of out, its pipe would never count as closed when the test lets go of it. The copies
    // made by dup2 below do not carry the flag and stay open in the game.
    ASSERT_EQ(::pipe2(in, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const std::string errors = (dir / "stderr.txt").string();
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const std::string prefsArg = prefs.string();
    const char* argv[] = {TURNBUCKLE_APP, "--headless",     "--script", "-",
                          "--prefs",      prefsArg.c_str(), nullptr};
    std::vector<std::string> storage;
    std::vector<char*> env = LeakCheckedEnvironment(storage);
    pid_t pid = -1;
    ASSERT_EQ(
        posix_spawn(&pid, TURNBUCKLE_APP, &actions, nullptr, const_cast<char**>(argv), env.data()),
        0);
    // The child has its copies by now, so this process gives up its own ends of the game's side.
    // While it held the writing end of out, a game that died early would leave the read below
    // waiting for ever instead of reaching the end of the file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    const std::string lines = "at 0.2 pref cash 7\nat 0.3 dump-state\n";
    ASSERT_EQ(::write(in[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    FILE* fromGame = ::fdopen(out[0], "r");
    char buffer[1 << 16];
    // The dump is due at 0.3 and the cash change at 0.2, so once this line arrives there is
    // something to save.
    ASSERT_NE(std::fgets(buffer, sizeof buffer, fromGame), nullptr) << c.what;  // now it waits
    if (c.signal) {
      ::kill(pid, c.signal);
    } else {
      // The reader must be gone before the next dump is asked for, or the dump could still find an
      // open pipe. Setting the pointer to null prevents a second close further down.
      std::fclose(fromGame);
      fromGame = nullptr;
      const std::string more = "at 0.4 dump-state\nat 0.5 quit\n";
      ASSERT_EQ(::write(in[1], more.data(), more.size()), static_cast<ssize_t>(more.size()));
    }
    // The writing end of in is closed after the wait, so that the end of standard input cannot be
    // what stopped the game.
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(in[1]);
    if (fromGame) std::fclose(fromGame);
    EXPECT_TRUE(WIFEXITED(status)) << c.what << ": ended by signal " << WTERMSIG(status);
    // The exit code has a meaning just for a normal exit; -1 stands in for the other endings and
    // fails the check.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << c.what;
    EXPECT_EQ(json::parse(ReadFile(prefs), nullptr, false).value("cash", -1), 7) << c.what;
    if (c.signal) {
      // The line carries the signal's number, not its name: SIGINT is looked for as "signal 2".
      EXPECT_NE(ReadFile(errors).find(fmt::format("signal {}: saving and quitting", c.signal)),
                std::string::npos)
          << c.what << ": " << ReadFile(errors);
    }
  }
}

}  // namespace
