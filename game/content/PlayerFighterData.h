#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// The first fighter's build, tuned in data/player-fighter.json: health, how
// it walks and jumps, and how it takes hits. A field the file leaves out
// keeps the value the components are made with.
struct PlayerFighterData {
  static constexpr const char* kFileName = "player-fighter.json";

  int maxHp = 100;
  float walkSpeed = 3.0f;
  float ZSpeed = 1.5f;
  float JumpForce = 8.0f;
  float AirAcceleration = 3.0f;
  float AirMaxSpeed = 3.0f;
  float landRecoveryTime = 0.1f;
  float hitRecoveryTime = 0.4f;
  float hitThreshold = 0.2f;
  float hitKnockBackForce = 1.5f;
  int knockdownHitCount = 3;
  float KnockdownTimeout = 0.0f;
  float KnockdownUpForce = 5.0f;
  float KnockbackForce = 4.0f;
  // How far in front of the fighter its guard is, where a blocked blow flashes.
  float defendEffectReach = 0.0f;

  static PlayerFighterData Load();
  // A missing or bad file logs one line and gives the defaults above.
  static PlayerFighterData Load(const std::filesystem::path& file);
  static std::string FromJson(const nlohmann::json& doc, PlayerFighterData& out);
};

}  // namespace game
