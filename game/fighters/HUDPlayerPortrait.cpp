#include "game/fighters/HUDPlayerPortrait.h"

// Upward by design: the portrait is the one the level bootstrap chose.
#include "game/match/GlobalPlayerData.h"

namespace game {

void HUDPlayerPortrait::Start() {
  if (playerPortrait && !GlobalPlayerData::PlayerHUDPortrait.empty()) {
    playerPortrait->sprite = GlobalPlayerData::PlayerHUDPortrait;
  }
}

}  // namespace game
