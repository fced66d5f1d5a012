#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/content/FighterLook.h"

namespace game {

// The optional build and costume keys of a look in a data file (belly,
// muscle, attire, pattern, hair, beard, hairColour, tape, mask, facePaint,
// kneePads, elbowPads, wristTape): absent keys keep the look's defaults.
class FighterCostume {
 public:
  static bool IsKey(const std::string& key);
  // "" when every key present is sound, else the key and what is wrong.
  static std::string Read(const nlohmann::json& look, FighterLook& out);
  // Two looks a player could take for one another at a glance: attire of
  // nearly the same main colour.
  static bool Resembles(const FighterLook& a, const FighterLook& b);
};

}  // namespace game
