#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/PlayerAttackData.h"

namespace game {

// How the training arena's sparring partner fights, tuned in
// data/sparring-dummy.json.
struct SparringDummyData {
  static constexpr const char* kFileName = "sparring-dummy.json";

  int maxHp = 100;
  float attackInterval = 2.5f;  // seconds between two blows while the player stays in reach
  float reach = 1.5f;           // along X
  float depthReach = 0.8f;      // along Z
  float blowSpeed = 0.5f;       // its blows play slower than the player's, so they can be read
  float hitRecoveryTime = 0.4f;
  float knockDownTime = 1.2f;  // lying still
  float standUpTime = 0.8f;
  std::vector<PlayerAttackData::Attack> blows;  // thrown in turn

  static SparringDummyData Load();
  // A missing or bad file logs one line and gives a dummy that never strikes.
  static SparringDummyData Load(const std::filesystem::path& file);
  static std::string FromJson(const nlohmann::json& doc, SparringDummyData& out);
};

}  // namespace game
