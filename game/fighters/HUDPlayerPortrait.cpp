#include "game/fighters/HUDPlayerPortrait.h"

#include "game/match/GlobalPlayerData.h"

namespace game {

void HUDPlayerPortrait::Start() {
  if (playerPortrait && !GlobalPlayerData::PlayerHUDPortrait.empty()) {
    playerPortrait->sprite = GlobalPlayerData::PlayerHUDPortrait;
  }
}

}  // namespace game
