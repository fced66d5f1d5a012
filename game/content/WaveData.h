#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace game {

// The waves of the fight as the designers tune them in data/waves.json: how
// many opponents each wave brings, where they stand, what their area is and
// how their stats differ from the opponents' own tuning.
class WaveData {
 public:
  static constexpr const char* kFileName = "waves.json";

  struct Area {
    glm::vec3 centre{0.0f};
    glm::vec3 size{1.0f};
  };

  struct Wave {
    std::string WaveName = "Wave";
    int opponents = 1;
    float enterX = 0.0f;  // along X where they line up, spread in depth
    std::optional<Area> area;
    // Left unset, the opponents' own tuning holds.
    std::optional<int> maxHp;
    std::optional<float> attackInterval;
    std::optional<float> defendChance;
  };

  int MaxAttackers = 3;
  bool activateSlowMotionOnLastHit = false;
  float effectDuration = 1.5f;
  std::vector<Wave> waves;

  // The shipped file in the data directory.
  static WaveData Load();
  // A missing or bad file logs one line and gives the fallback.
  static WaveData Load(const std::filesystem::path& file);
  // Empty when the document is good, else what is wrong with it.
  static std::string FromJson(const nlohmann::json& doc, WaveData& out);
  // One opponent in one wave, so a fight can still be won.
  static WaveData Fallback();
};

}  // namespace game
