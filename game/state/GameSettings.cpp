#include "game/state/GameSettings.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace game {

void GameSettings::RegisterResource() {
  eng::Resources::AddLoader<GameSettings>(kResourceName, [] {
    return LoadFile(eng::Resources::dataDirectory() / "GameSettings.json");
  });
}

namespace {

// A number the game can live with: outside its range it is one line, naming
// the file, the key and the range, and the built-in value stays.
template <class T>
void ReadRanged(const nlohmann::json& data, const std::filesystem::path& file, const char* key,
                double least, double most, T& field) {
  auto it = data.find(key);
  if (it == data.end()) return;
  if (!it->is_number())
    throw nlohmann::json::type_error::create(302, fmt::format("{} is not a number", key), nullptr);
  const double value = it->get<double>();
  const bool whole = !std::is_integral_v<T> || value == std::floor(value);
  if (value >= least && value <= most && whole) {
    field = static_cast<T>(value);
    return;
  }
  eng::Log::Warning(fmt::format("settings asset {}: {} {} is outside {} to {}; using {}",
                                file.string(), key, it->dump(), least, most, field));
}

}  // namespace

std::shared_ptr<GameSettings> GameSettings::LoadFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    eng::Log::Warning(fmt::format("settings asset not found: {}", file.string()));
    return nullptr;
  }
  if (std::filesystem::file_size(file, ec) > kMaxFileSize) {
    eng::Log::Warning(
        fmt::format("settings asset unreadable: {}: over {} bytes", file.string(), kMaxFileSize));
    return nullptr;
  }
  std::ifstream in(file);
  if (!in) {
    eng::Log::Warning(fmt::format("settings asset not found: {}", file.string()));
    return nullptr;
  }
  nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
  if (!data.is_object()) {
    eng::Log::Warning(fmt::format("settings asset unreadable: {}", file.string()));
    return nullptr;
  }
  // A field the file leaves out keeps the value a new asset has.
  auto settings = std::make_shared<GameSettings>();
  try {
    // At 0 or below the fight would stand still; far above it the physics
    // steps could not keep up with the clock.
    ReadRanged(data, file, "timeScale", kLeastTimeScale, kMostTimeScale, settings->timeScale);
    ReadRanged(data, file, "framerate", 1, 1000, settings->framerate);
    settings->showFPSCounter = data.value("showFPSCounter", settings->showFPSCounter);
    ReadRanged(data, file, "MusicVolume", 0, 1, settings->MusicVolume);
    ReadRanged(data, file, "SFXVolume", 0, 1, settings->SFXVolume);
  } catch (const nlohmann::json::exception& e) {
    eng::Log::Warning(fmt::format("settings asset unreadable: {}: {}", file.string(), e.what()));
    return nullptr;
  }
  return settings;
}

}  // namespace game
