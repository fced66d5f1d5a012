#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

namespace game {

// The ten career levels, addressed by GameConstants::levelNo - 1. Only the
// static arrays are used; no instance is ever made.
class LevelConstants : public eng::Component {
 public:
  // Every objective ends with one space, which belongs to the text.
  static const std::array<std::string, 10> levelObjective;
  static const std::array<int, 10> levelReward;
  static const std::array<int, 10> levelTime;
  static const std::array<std::string, 10> levelTime_LS;
  static const std::array<int, 11> levelMistakes;
  static const std::array<int, 10> totalCarsHit;
  static const std::array<std::string, 3> bounsHint;
  static const std::array<std::string, 10> LevelRank;
  static const std::array<int, 11> Hits;
};

}  // namespace game
