#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace game {

// The settings asset, read-only at run time. Readers load it by the resource
// name "GameSettings" and decide for themselves what to do when it is missing.
struct GameSettings {
  static constexpr const char* kResourceName = "GameSettings";
  static constexpr double kLeastTimeScale = 0.1, kMostTimeScale = 10.0;
  static constexpr std::uintmax_t kMaxFileSize = 1 << 20;  // a few hundred bytes in truth

  float timeScale = 1.0f;
  int framerate = 60;
  bool showFPSCounter = false;
  float MusicVolume = 0.7f;
  float SFXVolume = 0.9f;

  // Registers the loader of <data directory>/GameSettings.json with the resources.
  static void RegisterResource();
  // Null (and a log line) when the file is missing or unreadable.
  static std::shared_ptr<GameSettings> LoadFile(const std::filesystem::path& file);
};

}  // namespace game
