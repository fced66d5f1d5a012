#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "fixtures/TempPath.h"
#include "game/GameFixture.h"
#include "game/state/GameSettings.h"

namespace {

using game::GameSettings;

class GameSettingsTest : public game_testing::GameFixture {
 protected:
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

TEST_F(GameSettingsTest, UnreadableOrMissingFileLoadsAsNoAsset) {
  for (const char* text : {"{ not json", "[1, 2]", R"({"framerate": "fast"})"}) {
    EXPECT_EQ(GameSettings::LoadFile(WriteFile(text)), nullptr) << text;
  }
  EXPECT_EQ(GameSettings::LoadFile("/nonexistent/GameSettings.json"), nullptr);
  EXPECT_TRUE(log.Contains("settings asset"));
}

}  // namespace
