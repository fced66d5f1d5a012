#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/AttackRecord.h"
#include "game/content/FighterLook.h"
#include "game/fighters/DamageObject.h"

namespace game {

// How the career opponents fight and look, as the designers tune them in
// data/opponents.json: the attack list with each clip's hit frame, the
// unit's tuned values and the palette their looks are drawn from.
class OpponentData {
 public:
  static constexpr const char* kFileName = "opponents.json";

  using Attack = AttackRecord;

  std::vector<Attack> attacks;
  bool PickRandomAttack = false;
  float defendChance = 0.0f;
  float attackInterval = 1.2f;
  float hitRecoveryTime = 0.4f;
  float standUpTime = 1.1f;
  float walkSpeed = 1.95f;
  float walkBackwardSpeed = 1.2f;
  float attackRangeDistance = 0.95f;  // below half of hitZRange
  float hitZRange = 2.0f;
  float zSpreadMultiplier = 2.0f;
  float lookaheadDistance = 0.0f;
  float KnockdownTimeout = 0.0f;
  bool canDefendDuringAttack = false;
  int maxHp = 20;
  std::vector<FighterLook> palette;

  // The shipped file in the data directory.
  static OpponentData Load();
  // A missing or bad file logs one line and gives the fallback.
  static OpponentData Load(const std::filesystem::path& file);
  // Empty when the document is good, else what is wrong with it.
  static std::string FromJson(const nlohmann::json& doc, OpponentData& out);
  // One attack record with its hit time; empty when good, else what is wrong.
  static std::string ReadAttack(const nlohmann::json& entry, Attack& out);
  // One harmless jab and one look, so a scene still has someone to show.
  static OpponentData Fallback();

  // A fresh copy of each record: opponents write themselves into a record's
  // inflictor, so each unit needs its own.
  std::vector<std::shared_ptr<DamageObject>> Records() const;
};

}  // namespace game
