#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneTemplate.h"
#include "game/content/FighterRoster.h"
#include "game/content/PlayerAttackData.h"

namespace game {

// The player's fighters as templates "PlayerFighter1", "PlayerFighter2", ...,
// one per fighter of the roster, in its order: each with its roster look and
// its signature move over the shared attack records.
class PlayerFighters {
 public:
  static constexpr const char* kTemplatePrefix = "PlayerFighter";

  static void Register();
  // The registered templates, element 0 for fighter 1.
  static std::vector<const eng::SceneTemplate*> Templates();
  // The attack records with the signature's move made the fighter's own;
  // a move the records lack is logged and the records stay as they are.
  static PlayerAttackData WithSignature(PlayerAttackData attacks,
                                        const std::optional<FighterRoster::Signature>& signature);

 private:
  static void BuildFighter(eng::SceneObject& root, int index);
};

}  // namespace game
