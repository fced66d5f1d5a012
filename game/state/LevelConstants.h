#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

namespace game {

// The level table built into the game: objective, reward and rank of the
// ten career levels, addressed by GameConstants::levelNo - 1. Only the static
// arrays are used; no instance is ever made. The career itself (how many
// levels, their waves) is data/waves.json's; a level past these rows has no
// objective, reward or rank of its own.
class LevelConstants : public eng::Component {
 public:
  static constexpr std::size_t kRows = 10;
  // Every objective ends with one space, which belongs to the text.
  static const std::array<std::string, kRows> levelObjective;
  static const std::array<int, kRows> levelReward;
  static const std::array<int, kRows> levelTime;
  static const std::array<std::string, kRows> levelTime_LS;
  static const std::array<int, kRows + 1> levelMistakes;
  static const std::array<int, kRows> totalCarsHit;
  static const std::array<std::string, 3> bounsHint;
  static const std::array<std::string, kRows> LevelRank;
  static const std::array<int, kRows + 1> Hits;
};

}  // namespace game
