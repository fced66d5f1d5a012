#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <variant>

#include <fmt/format.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Prefs.h"

namespace {

namespace fs = std::filesystem;
using eng::Prefs;

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("turnbuckle-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "prefs.json";
  }
  void TearDown() override {
    Prefs::Close();
    Prefs::SetIntegerKeys(nullptr);
    eng::PrefsWriter::SetSyncForTesting(nullptr);
    eng::PrefsWriter::SetRenameHookForTesting(nullptr);
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<fs::path> SetAside() {
    std::vector<fs::path> found;
    for (auto& e : fs::directory_iterator(dir)) {
      if (e.path().filename().string().find("prefs.json.unreadable-") == 0)
        found.push_back(e.path());
    }
    return found;
  }

  fs::path dir;
  fs::path file;
};

TEST_F(PrefsTest, RoundTripOfIntsAndStrings) {
  Prefs::Open(file);
  Prefs::SetInt("cash", 1500);
  Prefs::SetInt("negative", -3);
  Prefs::SetString("steeringmode", "wheel");
  Prefs::SetString("name", "Ñandú \"El Toro\" 東京");
  ASSERT_TRUE(Prefs::Save());
  Prefs::Close();

  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetInt("cash"), 1500);
  EXPECT_EQ(Prefs::GetInt("negative"), -3);
  EXPECT_EQ(Prefs::GetString("steeringmode"), "wheel");
  EXPECT_EQ(Prefs::GetString("name"), "Ñandú \"El Toro\" 東京");
  EXPECT_TRUE(Prefs::HasKey("cash"));
  EXPECT_NE(Read(file).find("\"cash\": 1500"), std::string::npos);  // integers stay integers
}

TEST_F(PrefsTest, BytesThatAreNotUtf8AreStoredAsReplacementCharacters) {
  const std::string replaced = "caf\xEF\xBF\xBD";  // U+FFFD in place of the lone byte
  Prefs::Open(file);
  Prefs::SetString("name", "caf\xe9");
  Prefs::SetString("cut", "\xe6\x9d");  // a sequence cut short
  EXPECT_EQ(Prefs::GetString("name"), replaced);
  ASSERT_TRUE(Prefs::Save());
  Prefs::Close();

  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetString("name"), replaced);
  EXPECT_EQ(Prefs::GetString("cut"), "\xEF\xBF\xBD");
}

TEST_F(PrefsTest, AbsentKeysAndKeysOfTheOtherKindReadTheirDefaults) {
  Prefs::Open(file);
  Prefs::SetString("word", "x");
  EXPECT_EQ(Prefs::GetInt("missing", 42), 42);
  EXPECT_EQ(Prefs::GetString("missing", "def"), "def");
  EXPECT_EQ(Prefs::GetInt("word", 7), 7);
  EXPECT_FALSE(Prefs::HasKey("missing"));
}

TEST_F(PrefsTest, ASaveInterruptedBeforeTheRenameLeavesTheOldFile) {
  Prefs::Open(file);
  Prefs::SetInt("cash", 100);
  ASSERT_TRUE(Prefs::Save());
  const std::string before = Read(file);

  Prefs::SetInt("cash", 999);
  Prefs::SetBeforeRenameHook([] { return false; });  // the "crash"
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(Read(file), before);
  Prefs::Close();
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetInt("cash"), 100);
}

// A game killed in the middle of a save leaves its temporary file; the next
// start clears it, but never the one of a game still running beside it.
TEST_F(PrefsTest, OpeningClearsTheTemporaryFilesOfGamesThatAreGone) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "one game per page: there is no other process";
#endif
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const fs::path dead = dir / ("prefs.json.tmp-" + std::to_string(gone));
  const fs::path alive = dir / ("prefs.json.tmp-" + std::to_string(::getppid()));
  const fs::path other = dir / "other.json.tmp-1";
  for (const fs::path& p : {dead, alive, other}) std::ofstream(p) << "{";

  Prefs::Open(file);
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(alive));
  EXPECT_TRUE(fs::exists(other));
}

// The browser copies the file to its storage from this hook: only a save that
// reached the file may call it.
TEST_F(PrefsTest, TheAfterSaveHookRunsOnlyAfterASaveThatReachedTheFile) {
  Prefs::Open(file);
  int calls = 0;
  std::string onDisk;
  Prefs::SetAfterSaveHook([&] {
    ++calls;
    onDisk = Read(file);
  });
  Prefs::SetInt("cash", 100);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(calls, 1);
  EXPECT_NE(onDisk.find("\"cash\": 100"), std::string::npos);

  Prefs::SetInt("cash", 200);
  Prefs::SetBeforeRenameHook([] { return false; });
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(calls, 1);
}

TEST_F(PrefsTest, AnUnreadableFileIsSetAsideLoggedAndDefaultsApply) {
  struct Case {
    const char* what;
    const char* content;
  };
  const Case cases[] = {
      {"truncated", "{\"cash\": 15"},
      {"not JSON", "cash=1500"},
      {"not an object", "[1, 2]"},
      {"a float", "{\"cash\": 1.5}"},
      {"a boolean", "{\"cash\": true}"},
      {"a nested object", "{\"cash\": {\"a\": 1}}"},
      {"an integer too large", "{\"cash\": 99999999999}"},
      {"an integer too large to be signed", "{\"cash\": 18446744073709551615}"},
      {"a whole decimal too large", "{\"cash\": 1e10}"},
      {"text for an integer key", "{\"cash\": \"lots\"}"},
      {"a decimal in text for an integer key", "{\"cash\": \"1500.5\"}"},
      {"an empty text for an integer key", "{\"cash\": \"\"}"},
      {"null", "{\"cash\": null}"},
      {"a good key beside a bad one", "{\"unlocklevel\": 6, \"cash\": \"x\"}"},
  };
  Prefs::SetIntegerKeys([](std::string_view key) { return key == "cash" || key == "unlocklevel"; });
  for (const Case& c : cases) {
    for (auto& p : SetAside()) fs::remove(p);
    Write(c.content);
    eng::LogCapture log;
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("cash", -1), -1) << c.what;
    auto aside = SetAside();
    ASSERT_EQ(aside.size(), 1u) << c.what;
    EXPECT_EQ(Read(aside[0]), c.content) << c.what;  // the player's file is kept, not deleted
    EXPECT_FALSE(fs::exists(file)) << c.what;
    EXPECT_TRUE(log.Contains("is unreadable")) << c.what;
    // Play goes on and the next save writes a good file.
    Prefs::SetInt("cash", 5);
    EXPECT_TRUE(Prefs::Save()) << c.what;
    Prefs::Close();
  }
}

// What can be read beyond doubt is kept: a player's cash is never lost to how
// the number was written.
TEST_F(PrefsTest, ValuesThatAreWholeNumbersAreReadAsThem) {
  const struct {
    const char* what;
    const char* content;
    const char* key;
    std::variant<int, std::string> value;
  } cases[] = {
      {"the largest int", "{\"cash\": 2147483647}", "cash", INT_MAX},
      {"the smallest int", "{\"cash\": -2147483648}", "cash", INT_MIN},
      {"a whole decimal", "{\"cash\": 25000.0}", "cash", 25000},
      {"a whole decimal in a text key", "{\"steeringmode\": 2.0}", "steeringmode", 2},
      {"a number in text for an integer key", "{\"cash\": \"25000\"}", "cash", 25000},
      {"a negative number in text", "{\"cash\": \"-5\"}", "cash", -5},
      {"the largest int in text", "{\"cash\": \"2147483647\"}", "cash", INT_MAX},
      {"a number in text for a text key", "{\"steeringmode\": \"1\"}", "steeringmode",
       std::string("1")},
  };
  Prefs::SetIntegerKeys([](std::string_view key) { return key == "cash"; });
  for (const auto& c : cases) {
    Write(c.content);
    eng::LogCapture log;
    Prefs::Open(file);
    EXPECT_TRUE(SetAside().empty()) << c.what;
    EXPECT_FALSE(log.Contains("is unreadable")) << c.what;
    if (const int* v = std::get_if<int>(&c.value)) {
      EXPECT_EQ(Prefs::GetInt(c.key, -1), *v) << c.what;
      EXPECT_EQ(Prefs::ToJson()[c.key], *v) << c.what;  // and saved as an integer from now on
    } else {
      EXPECT_EQ(Prefs::GetString(c.key), std::get<std::string>(c.value)) << c.what;
    }
    Prefs::Close();
  }
}

// Only a regular file is read: a folder, a FIFO with no writer or a link to
// an endless device is set aside at once, and play starts from defaults.
TEST_F(PrefsTest, WhatIsNotARegularFileIsSetAsideWithoutWaiting) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser's file system has no FIFOs or devices";
#endif
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
  };
  for (const auto& c : cases) {
    for (auto& p : SetAside()) fs::remove_all(p);
    c.make(file);
    eng::LogCapture log;
    const auto started = std::chrono::steady_clock::now();
    Prefs::Open(file);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << c.what;
    EXPECT_TRUE(log.Contains("it is not a regular file")) << c.what;
    EXPECT_EQ(SetAside().size(), 1u) << c.what;
    Prefs::SetInt("cash", 5);
    EXPECT_TRUE(Prefs::Save()) << c.what;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << c.what;
    Prefs::Close();
    fs::remove(file);
  }
}

// The game never writes a file its own reader would refuse: a store that
// only fits compact is written compact, and one too big for that is not
// written at all (the file on disk stays as it was).
TEST_F(PrefsTest, ASaveKeepsToTheSizeTheReaderTakes) {
  const std::size_t entries = Prefs::kMaxFileSize / 40;
  std::string compact = "{";
  for (std::size_t i = 0; i < entries; ++i) {
    compact += fmt::format("{}\"k{:07}\":\"{:0>24}\"", i ? "," : "", i, i);
  }
  compact += "}";
  ASSERT_LT(compact.size(), Prefs::kMaxFileSize);
  Write(compact);
  Prefs::Open(file);
  ASSERT_TRUE(SetAside().empty());
  Prefs::SetInt("cash", 1);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_LE(fs::file_size(file), Prefs::kMaxFileSize);
  Prefs::Close();
  Prefs::Open(file);
  EXPECT_TRUE(SetAside().empty());
  EXPECT_EQ(Prefs::GetInt("cash"), 1);
  EXPECT_EQ(Prefs::GetString("k0000007"), fmt::format("{:0>24}", 7));

  const std::string before = Read(file);
  Prefs::SetString("pad", std::string(Prefs::kMaxFileSize, 'x'));
  eng::LogCapture log;
  EXPECT_FALSE(Prefs::Save());
  EXPECT_TRUE(log.Contains("prefs: not saving")) << "no line said why";
  EXPECT_EQ(Read(file), before);
}

// A linked saved file stays linked: the save replaces the link's target.
TEST_F(PrefsTest, ASaveThroughALinkReplacesItsTarget) {
  fs::create_directories(dir / "real");
  const fs::path target = dir / "real" / "progress.json";
  std::ofstream(target) << "{\"cash\": 100}";
  fs::create_symlink(fs::path("real") / "progress.json", file);
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetInt("cash"), 100);
  Prefs::SetInt("cash", 200);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_NE(Read(target).find("\"cash\": 200"), std::string::npos);
}

// A file the player made read-only is reported, not replaced behind their back.
TEST_F(PrefsTest, AReadOnlyFileIsReportedAndLeftAsItIs) {
  Write("{\"cash\": 100}");
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetInt("cash"), 100);
  Prefs::SetInt("cash", 200);
  eng::LogCapture log;
  EXPECT_FALSE(Prefs::Save());
  EXPECT_TRUE(log.Contains("it is read-only"));
  EXPECT_EQ(Read(file), "{\"cash\": 100}");
}

// The new file's data is on the disk before it takes the old one's name: a
// power cut between the two leaves the old file, never an empty one.
TEST_F(PrefsTest, TheTemporaryFileIsSyncedBeforeTheRename) {
  std::vector<std::string> calls;
  eng::PrefsWriter::SetSyncForTesting([&calls](int fd) {
    calls.push_back("sync");
    return ::fsync(fd);
  });
  eng::PrefsWriter::SetRenameHookForTesting([&calls] { calls.push_back("rename"); });
  Prefs::Open(file);
  Prefs::SetInt("cash", 1);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(calls, (std::vector<std::string>{"sync", "rename", "sync"}));  // then the folder
}

TEST_F(PrefsTest, ASaveIntoAFolderThatCannotBeWrittenFailsWithALine) {
  Prefs::Open(dir / "missing-parent-is-a-file" / "prefs.json");
  Write("x");  // nothing to do with it
  std::ofstream(dir / "missing-parent-is-a-file") << "a file, not a folder";
  Prefs::SetInt("cash", 1);
  eng::LogCapture log;
  EXPECT_FALSE(Prefs::Save());
  EXPECT_TRUE(log.Contains("prefs: cannot write"));
}

}  // namespace

namespace {

using Clock = eng::Prefs::Clock;
using std::chrono::milliseconds;

class PrefsAutosaveTest : public PrefsTest {
 protected:
  void SetUp() override {
    PrefsTest::SetUp();
    Prefs::SetClock([this] { return now; });
  }
  // One frame at `at` ms; returns the cash a crash right after it would leave on disk.
  int FrameAt(int at) {
    now = start + milliseconds(at);
    Prefs::SaveIfDue();
    Prefs::WaitForWriter();
    std::ifstream in(file);
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    return doc.is_object() ? doc.value("cash", -1) : -1;
  }

  Clock::time_point start = Clock::now();
  Clock::time_point now = start;
};

TEST_F(PrefsAutosaveTest, AWriteReachesTheDiskASecondLaterAndNotBefore) {
  Prefs::Open(file);
  Prefs::SetInt("cash", 7);
  const struct {
    int at;
    int onDisk;
  } frames[] = {{0, -1}, {500, -1}, {999, -1}, {1000, 7}, {1100, 7}};
  for (const auto& f : frames) EXPECT_EQ(FrameAt(f.at), f.onDisk) << "at " << f.at << " ms";
  EXPECT_FALSE(Prefs::dirty());
}

TEST_F(PrefsAutosaveTest, SteadyWritesNeverWaitMoreThanTwoSeconds) {
  Prefs::Open(file);
  int lastSaved = -1;
  int lastSavedAt = 0;
  for (int at = 0, cash = 1; at <= 6000; at += 100, ++cash) {
    now = start + milliseconds(at);
    Prefs::SetInt("cash", cash);  // a write every frame must not keep pushing the save back
    if (int saved = FrameAt(at); saved != lastSaved) {
      lastSaved = saved;
      lastSavedAt = at;
    }
    EXPECT_LE(at - lastSavedAt, 2000) << "at " << at << " ms";
  }
  EXPECT_GT(lastSaved, 50);
}

TEST_F(PrefsAutosaveTest, AFailedAutosaveIsLoggedOnceAndTheSaveAtExitTriesAgain) {
  std::ofstream(dir / "blocked") << "a file where the folder should be";
  Prefs::Open(dir / "blocked" / "prefs.json");
  Prefs::SetInt("cash", 3);
  eng::LogCapture log;
  for (int at = 0; at < 5000; at += 100) FrameAt(at);
  Prefs::SaveIfDue();  // reports the outcome of the last write
  int failures = 0;
  for (const auto& line : log.lines())
    failures += line.text.find("prefs: cannot write") != std::string::npos;
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(Prefs::dirty());  // the store still holds the change
  fs::remove(dir / "blocked");
  EXPECT_TRUE(Prefs::Save());
  std::ifstream in(dir / "blocked" / "prefs.json");
  EXPECT_EQ(nlohmann::json::parse(in, nullptr, false).value("cash", -1), 3);
}

}  // namespace
