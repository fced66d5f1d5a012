#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/fighters/DEGENERATETYPE.h"
#include "game/fighters/DamageObject.h"

namespace game {

// What the arena's props are worth, as the designers tune them in
// data/props.json: the three weapons, the medkit, the crates, the thrown
// ball's flight and how long the contact effects stay on screen.
class PropData {
 public:
  static constexpr const char* kFileName = "props.json";

  struct WeaponStats {
    std::string weaponName;
    int timesToUse = 1;
    DEGENERATETYPE degenerateType = DEGENERATETYPE::DEGENERATEONUSE;
    std::string useSound;
    std::string breakSound;
    std::shared_ptr<DamageObject> attack = std::make_shared<DamageObject>();
    float hitTime = 0.0f;  // into the attack's animation: the blow lands, the ball leaves the hand
  };

  WeaponStats knife;
  WeaponStats bat;
  WeaponStats ball;
  int RestoreHP = 25;
  float pickUpRange = 1.0f;
  float crateSpawnChance = 100.0f;
  float projectileSpeed = 10.0f;
  float projectileLifeTime = 2.0f;
  float hitEffectLifeTime = 0.12f;
  float defendEffectLifeTime = 0.15f;
  float dustEffectLifeTime = 0.35f;
  float debrisLifeTime = 2.5f;

  // Read once from the shipped file, then kept.
  static const PropData& Shipped();
  // A missing or bad file logs one line and gives the defaults.
  static PropData Load(const std::filesystem::path& file);
  // Empty when the document is good, else what is wrong with it.
  static std::string FromJson(const nlohmann::json& doc, PropData& out);
};

}  // namespace game
