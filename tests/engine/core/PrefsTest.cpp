#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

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
  };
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
