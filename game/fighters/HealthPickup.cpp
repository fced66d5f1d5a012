/*
 * Checks each frame how far the players gathered at Start are from the pickup; one strictly nearer
 * than pickUpRange is healed, and the pickup plays its effect and sound and destroys itself.
 */
#include "game/fighters/HealthPickup.h"

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "game/audio/GlobalAudioPlayer.h"
#include "game/fighters/HealthSystem.h"

namespace game {

void HealthPickup::Start() {
  // Emptied first, so players already in the list are not entered twice.
  Players.clear();
  for (eng::SceneObject* player : eng::SceneObject::FindGameObjectsWithTag("Player")) {
    Players.emplace_back(player);
  }
}

void HealthPickup::LateUpdate() {
  glm::vec3 here = transform().position();
  for (const auto& player : Players) {
    if (player && glm::distance(player->transform().position(), here) < pickUpRange) {
      AddHealthToPlayer(player.get());
    }
  }
}

void HealthPickup::AddHealthToPlayer(eng::SceneObject* player) {
  if (!player) return;
  // A player without a HealthSystem still uses the pickup up; only the healing is skipped.
  if (auto* health = player->GetComponent<HealthSystem>()) {
    health->AddHealth(RestoreHP);
  } else {
    eng::Log::Info("no health system found on GameObject '" + player->name + "'.");
  }
  glm::vec3 here = transform().position();
  if (pickupEffect) eng::Instantiate(pickupEffect, here, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (!pickupSFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(pickupSFX, here);
  eng::Destroy(gameObject());
}

}  // namespace game
