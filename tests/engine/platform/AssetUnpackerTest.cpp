/*
 * Checks the copying of a listed set of files from a store to an output folder, using real files
 * in a temporary folder. SetUp writes a small store with its index; a test then changes the index
 * or a file, calls Unpack and compares the output folder or the log. An unchanged index means no
 * new copy after a successful run, so a test that wants one must rewrite the index too.
 */
#include "engine/platform/AssetUnpacker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/LogCapture.h"
#include "fixtures/TempPath.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A store as an APK packs it (SDL reads plain files the same way), and the
// folder the game reads data from.
class AssetUnpackerTest : public testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test so that tests do not share files; what an aborted run left
    // behind is removed first.
    root = testing_support::TempPath(testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    store = root / "store";
    out = root / "out";
    Put(store / "GameSettings.json", "{\"framerate\": 60}");
    // The length is given because the bytes hold a zero, where a plain C string would end after 4
    // of the 7.
    Put(store / "sounds/bell.wav", std::string("RIFF\0\x01\x02", 7));
    // Mixes both line endings and ends with an empty line, so a stray carriage return or a blank
    // entry would make Unpack fail.
    Put(store / "index.txt", "GameSettings.json\r\nsounds/bell.wav\n\n");
  }
  void TearDown() override { fs::remove_all(root); }

  static void Put(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // Unpack reads them.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string Get(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Unpack() { return AssetUnpacker::Unpack(store.string(), out); }

  fs::path root;
  fs::path store;
  fs::path out;
  LogCapture log;
};

TEST_F(AssetUnpackerTest, CopiesEveryListedFileByteForByte) {
  ASSERT_TRUE(Unpack());
  EXPECT_EQ(Get(out / "GameSettings.json"), "{\"framerate\": 60}");
  EXPECT_EQ(Get(out / "sounds/bell.wav"), std::string("RIFF\0\x01\x02", 7));
}

TEST_F(AssetUnpackerTest, CopiesAgainOnlyWhenTheIndexChanged) {
  ASSERT_TRUE(Unpack());
  Put(store / "GameSettings.json", "{\"framerate\": 30}");
  ASSERT_TRUE(Unpack());
  EXPECT_EQ(Get(out / "GameSettings.json"), "{\"framerate\": 60}");  // the same version

  Put(store / "index.txt", "GameSettings.json\n");
  ASSERT_TRUE(Unpack());
  EXPECT_EQ(Get(out / "GameSettings.json"), "{\"framerate\": 30}");
}

TEST_F(AssetUnpackerTest, AFileThatCannotBeReadFailsNamedAndIsTriedAgain) {
  Put(store / "index.txt", "GameSettings.json\nEnemyNames.txt\n");
  EXPECT_FALSE(Unpack());
  EXPECT_TRUE(log.Contains("data: cannot read " + store.string() + "/EnemyNames.txt"));
  Put(store / "EnemyNames.txt", "El Toro\n");
  // The index is the same as in the failed run, so a failure must not be remembered as a finished
  // copy.
  ASSERT_TRUE(Unpack());
  EXPECT_EQ(Get(out / "EnemyNames.txt"), "El Toro\n");
}

TEST_F(AssetUnpackerTest, RefusesPathsThatLeaveTheFolder) {
  Put(root / "outside.txt", "secret");
  // The last path starts in a listed folder and climbs out further on, so looking at the start of
  // a path is not enough.
  for (const std::string bad : {"../outside.txt", "/etc/hostname", "sounds/../../outside.txt"}) {
    Put(store / "index.txt", bad + "\n");
    EXPECT_FALSE(Unpack()) << bad;
    EXPECT_EQ(log.Count("data: " + store.string() + "/index.txt lists '" + bad +
                        "', which is not inside the data"),
              1);
    // Each count of 1 then stands for this path alone.
    log.Clear();
  }
  EXPECT_FALSE(fs::exists(out / "index.txt"));
  EXPECT_EQ(Get(root / "outside.txt"), "secret");
}

}  // namespace
}  // namespace eng
