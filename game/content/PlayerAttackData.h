#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/AttackRecord.h"
#include "game/fighters/DamageObject.h"

namespace game {

// The player's attack records as the designers tune them in
// data/player-attacks.json, with the hit frame of each move's clip beside its
// record so the animation and the record never drift apart.
class PlayerAttackData {
 public:
  static constexpr const char* kFileName = "player-attacks.json";

  using Attack = AttackRecord;

  std::vector<Attack> PunchCombo;
  std::vector<Attack> KickCombo;
  Attack JumpKickData;
  Attack GroundPunchData;
  Attack GroundKickData;

  // The shipped file in the data directory.
  static PlayerAttackData Load();
  // A missing or bad file logs one line and gives the fallback set.
  static PlayerAttackData Load(const std::filesystem::path& file);
  // Empty when the document is good, else what is wrong with it.
  static std::string FromJson(const nlohmann::json& doc, PlayerAttackData& out);
  // Every move with its usual trigger, harmless values and nothing to hit.
  static PlayerAttackData Fallback();

  // One record with its hit time; empty when good, else what is wrong.
  static std::string ReadAttack(const nlohmann::json& entry, Attack& out);

  static std::vector<std::shared_ptr<DamageObject>> Records(const std::vector<Attack>& chain);
};

}  // namespace game
