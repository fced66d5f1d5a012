/*
 * Picks a fighter template, spawns it at this object's position and gives it full health. Awake
 * prefers the template in GlobalPlayerData and falls back to the roster entry for carNo;
 * loadPlayer does the spawning and keeps the result in player.
 */
#include "game/match/PlayerSpawnPoint.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "game/fighters/HealthSystem.h"
#include "game/match/GlobalPlayerData.h"
#include "game/state/GameConstants.h"

namespace game {

void PlayerSpawnPoint::Awake() {
  defaultPlayerPrefab = ChosenFighter();
  if (GlobalPlayerData::Player1Prefab) {
    loadPlayer(GlobalPlayerData::Player1Prefab);
  } else if (defaultPlayerPrefab) {
    loadPlayer(defaultPlayerPrefab);
  } else {
    eng::Log::Warning("Please assign a default player prefab in the  playerSpawnPoint");
  }
}

const eng::SceneTemplate* PlayerSpawnPoint::ChosenFighter() const {
  // carNo counts from 1: 1 gives element 0, while 0 gives -1 and is rejected below.
  int index = GameConstants::carNo - 1;
  // A carNo outside the roster spawns nothing rather than reading past it.
  if (index < 0 || index >= static_cast<int>(Player.size())) return nullptr;
  return Player[index];
}

void PlayerSpawnPoint::loadPlayer(const eng::SceneTemplate* playerPrefab) {
  eng::SceneObject* spawned = eng::Instantiate(playerPrefab);
  player = spawned;
  if (!spawned) return;
  spawned->transform().SetPosition(transform().position());
  auto* health = spawned->GetComponent<HealthSystem>();
  // The health component may sit on a child of the fighter's root.
  if (!health) health = spawned->GetComponentInChildren<HealthSystem>(true);
  if (!health) {
    eng::Log::Warning(fmt::format("{}: the spawned player has no HealthSystem", spawned->name));
    return;
  }
  health->MaxHp = kStartHp;
  health->CurrentHp = kStartHp;
}

}  // namespace game
