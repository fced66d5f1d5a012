#include "game/state/GameSettings.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace game {

void GameSettings::RegisterResource() {
  eng::Resources::AddLoader<GameSettings>(kResourceName, [] {
    return LoadFile(eng::Resources::dataDirectory() / "GameSettings.json");
  });
}

std::shared_ptr<GameSettings> GameSettings::LoadFile(const std::filesystem::path& file) {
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
    settings->timeScale = data.value("timeScale", settings->timeScale);
    settings->framerate = data.value("framerate", settings->framerate);
    settings->showFPSCounter = data.value("showFPSCounter", settings->showFPSCounter);
    settings->MusicVolume = data.value("MusicVolume", settings->MusicVolume);
    settings->SFXVolume = data.value("SFXVolume", settings->SFXVolume);
  } catch (const nlohmann::json::exception& e) {
    eng::Log::Warning(fmt::format("settings asset unreadable: {}: {}", file.string(), e.what()));
    return nullptr;
  }
  return settings;
}

}  // namespace game
