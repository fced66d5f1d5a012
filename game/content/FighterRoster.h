#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/FighterLook.h"
#include "game/frontend/CarRecord.h"

namespace game {

// The player's fighters as the shop and the pick panel show them (look, stats
// and price by fighter index) and the one-versus-one opponents' looks, from
// data/fighters.json (resource "FighterRoster").
class FighterRoster {
 public:
  static constexpr const char* kResourceName = "FighterRoster";
  static constexpr const char* kFileName = "fighters.json";

  // The one move a fighter hits hardest with, slowing time as it lands.
  struct Signature {
    std::string move;  // the trigger of one of the player's attack records
    int damage = 0;
  };
  struct Fighter {
    FighterLook look;
    CarSpecification specification;
    std::optional<Signature> signature;
  };
  struct Opponent {
    std::string name;
    FighterLook look;
  };
  std::vector<Fighter> fighters;
  std::vector<Opponent> opponents;  // the one-versus-one opponents, from 1

  static void RegisterResource();
  // Null, with a log line naming the file and the fault, when unusable.
  static std::shared_ptr<FighterRoster> LoadFile(const std::filesystem::path& file);
  // The shipped roster, or an empty one (logged by the loader) when it is unusable.
  static const FighterRoster& Shipped();
  // How many fighters and one-versus-one opponents the game has: those of the
  // shipped roster, and at least one of each (in the stand-in look) when the
  // roster is unusable, so a match can still be fought.
  static int FighterCount();
  static int OpponentCount();
};

}  // namespace game
