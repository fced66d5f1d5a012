#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace game {

// The waves of one career level as the designers tune them in
// data/waves.json: how many opponents each wave brings, where they stand, what
// their area is and how their stats and attacks differ from the opponents' own
// tuning.
class WaveData {
 public:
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
    std::optional<bool> canDefendDuringAttack;
  };

  int MaxAttackers = 3;
  // More than this in one wave is a typing error, not a level: each one is a
  // whole fighter in the ring.
  static constexpr int kMostOpponents = 50;
  bool activateSlowMotionOnLastHit = false;
  float effectDuration = 1.5f;
  // Each opponent climbs in through the ropes in this long, and lands no
  // nearer the player than the clearance where it can help it.
  float entranceSeconds = 1.0f;
  float entranceClearance = 1.5f;
  // The opponents' attacks by trigger, in the order they throw them; a name
  // may repeat to weigh the list. Empty: the opponents' own list.
  std::vector<std::string> attacks;
  std::vector<Wave> waves;

  // Empty when the document is good, else what is wrong with it.
  static std::string FromJson(const nlohmann::json& doc, WaveData& out);
  // The same, where settings the document leaves out are those of `defaults`.
  static std::string FromJson(const nlohmann::json& doc, WaveData& out, const WaveData& defaults);
  // The settings shared by the waves, read over `out`'s.
  static std::string ReadSettings(const nlohmann::json& doc, WaveData& out);
  // One opponent in one wave, so a fight can still be won.
  static WaveData Fallback();
};

}  // namespace game
