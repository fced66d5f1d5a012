/*
 * Checks how game settings come out of JSON, both from the shipped asset loaded by name and from
 * files written on the spot and passed to LoadFile. The cases separate three outcomes: a key left
 * out takes its built-in value, a number outside its range is replaced by the built-in one with a
 * logged line, and a file that cannot be taken as settings gives a null pointer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "fixtures/TempPath.h"
#include "game/GameFixture.h"
#include "game/state/GameSettings.h"

namespace {

using game::GameSettings;

class GameSettingsTest : public game_testing::GameFixture {
 protected:
  // The stream is a temporary, so the text is flushed and the file closed at the end of that
  // statement, before the caller gets the path to load.
  std::filesystem::path WriteFile(const std::string& text) {
    auto dir = testing_support::TempPath("settings");
    std::filesystem::create_directories(dir);
    auto file = dir / "GameSettings.json";
    std::ofstream(file) << text;
    return file;
  }
};

TEST_F(GameSettingsTest, ShippedAssetLoadsByName) {
  auto settings = eng::Resources::Load<GameSettings>("GameSettings");
  ASSERT_NE(settings, nullptr);
  EXPECT_FLOAT_EQ(settings->timeScale, 1.0f);
  EXPECT_EQ(settings->framerate, 60);
  EXPECT_FALSE(settings->showFPSCounter);
  EXPECT_FLOAT_EQ(settings->MusicVolume, 0.7f);
  EXPECT_FLOAT_EQ(settings->SFXVolume, 0.9f);
}

TEST_F(GameSettingsTest, LoadedOnlyAsItsOwnType) {
  // The test above loads an asset by this same name, so the null here comes from the type asked
  // for.
  EXPECT_EQ(eng::Resources::Load<int>("GameSettings"), nullptr);
}

TEST_F(GameSettingsTest, FieldsTheFileLeavesOutKeepNewAssetValues) {
  auto settings =
      GameSettings::LoadFile(WriteFile(R"({"showFPSCounter": true, "SFXVolume": 0.5})"));
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->showFPSCounter);
  EXPECT_FLOAT_EQ(settings->SFXVolume, 0.5f);
  EXPECT_FLOAT_EQ(settings->timeScale, 1.0f);
  EXPECT_EQ(settings->framerate, 60);
  EXPECT_FLOAT_EQ(settings->MusicVolume, 0.7f);
}

// A value the game cannot live with is one line naming the file, the key and
// the range; the built-in value stays and the rest of the file is read.
TEST_F(GameSettingsTest, AValueOutOfItsRangeKeepsTheBuiltInOneWithALine) {
  // SFXVolume is 0.5 in each case, unlike the built-in 0.9, so reading it back shows that the rest
  // of the file was used. 4294967357 is 2^32 + 61: cut down to 32 bits before the range check, it
  // would become 61 and pass as a valid framerate.
  const struct {
    const char* text;
    const char* line;  // the end of the line
  } cases[] = {
      {R"({"timeScale": 0, "SFXVolume": 0.5})", "timeScale 0 is outside 0.1 to 10; using 1"},
      {R"({"timeScale": -1, "SFXVolume": 0.5})", "timeScale -1 is outside 0.1 to 10; using 1"},
      {R"({"timeScale": 1000000, "SFXVolume": 0.5})",
       "timeScale 1000000 is outside 0.1 to 10; using 1"},
      {R"({"framerate": 4294967357, "SFXVolume": 0.5})",
       "framerate 4294967357 is outside 1 to 1000; using 60"},
      {R"({"framerate": 0, "SFXVolume": 0.5})", "framerate 0 is outside 1 to 1000; using 60"},
      {R"({"framerate": 30.5, "SFXVolume": 0.5})", "framerate 30.5 is outside 1 to 1000; using 60"},
      {R"({"MusicVolume": 7, "SFXVolume": 0.5})", "MusicVolume 7 is outside 0 to 1; using 0.7"},
  };
  for (const auto& c : cases) {
    // A new capture for each case, made before the load, keeps the count below to this case's
    // lines.
    eng::LogCapture lines;
    auto settings = GameSettings::LoadFile(WriteFile(c.text));
    ASSERT_NE(settings, nullptr) << c.text;
    EXPECT_FLOAT_EQ(settings->timeScale, 1.0f) << c.text;
    EXPECT_EQ(settings->framerate, 60) << c.text;
    EXPECT_FLOAT_EQ(settings->MusicVolume, 0.7f) << c.text;
    EXPECT_FLOAT_EQ(settings->SFXVolume, 0.5f) << c.text;
    ASSERT_EQ(lines.lines().size(), 1u) << c.text;
    EXPECT_TRUE(lines.lines()[0].text.ends_with(c.line)) << lines.lines()[0].text;
    EXPECT_NE(lines.lines()[0].text.find("GameSettings.json"), std::string::npos);
  }
}

TEST_F(GameSettingsTest, UnreadableOrMissingFileLoadsAsNoAsset) {
  // Broken syntax, a root that is not an object, and a value of the wrong type. The last one
  // refuses the whole file, where a number out of range costs just its own key.
  for (const char* text : {"{ not json", "[1, 2]", R"({"framerate": "fast"})"}) {
    EXPECT_EQ(GameSettings::LoadFile(WriteFile(text)), nullptr) << text;
  }
  EXPECT_EQ(GameSettings::LoadFile("/nonexistent/GameSettings.json"), nullptr);
  EXPECT_EQ(GameSettings::LoadFile("/dev/zero"), nullptr);  // never read to its end
  // Well-formed JSON with a little over 2 MiB of text, so it is the size and not the syntax that
  // sets it apart.
  EXPECT_EQ(GameSettings::LoadFile(WriteFile("{\"pad\": \"" + std::string(2 << 20, 'x') + "\"}")),
            nullptr);
  EXPECT_TRUE(log.Contains("settings asset"));
}

}  // namespace
