#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/WaveData.h"

namespace game {

// The career levels' waves, as the designers tune them in data/waves.json:
// the list there is the career, one entry per level. Settings given beside
// the list hold for every level that does not give its own.
class CareerLevels {
 public:
  static constexpr const char* kFileName = "waves.json";

  std::vector<WaveData> levels;

  // The shipped file in the data directory.
  static CareerLevels Load();
  // A missing or bad file logs one line and gives the fallback.
  static CareerLevels Load(const std::filesystem::path& file);
  // Empty when the document is good, else what is wrong with it.
  static std::string FromJson(const nlohmann::json& doc, CareerLevels& out);
  // One opponent in one wave on every level of the built-in level table, so
  // a fight can still be won.
  static CareerLevels Fallback();
  // How many career levels the shipped file holds (the fallback's when it is
  // unusable); quiet, unlike Load.
  static int Count();

  // The waves of career level `levelNo` (1 to the number of levels); any other number logs
  // one line and gives level 1.
  const WaveData& Level(int levelNo) const;
};

}  // namespace game
