/*
 * Watches how far the players collected in Start are from this object and messages the one that
 * enters or leaves reach. playerinRange remembers who was told, so a player who stays near is not
 * told again each frame. OnPickup then hands over the weapon and destroys the object.
 */
#include "game/fighters/WeaponPickup.h"

#include <glm/glm.hpp>

#include "engine/core/Objects.h"
#include "game/audio/GlobalAudioPlayer.h"
#include "game/fighters/PlayerCombat.h"

namespace game {

WeaponPickup::WeaponPickup() {
  Expose("OnPickup", &WeaponPickup::OnPickup);
}

void WeaponPickup::Start() {
  Players.clear();
  for (eng::SceneObject* player : eng::SceneObject::FindGameObjectsWithTag("Player")) {
    Players.emplace_back(player);
  }
}

void WeaponPickup::LateUpdate() {
  glm::vec3 here = transform().position();
  for (const auto& player : Players) {
    if (!player) continue;
    float d = glm::distance(player->transform().position(), here);
    // Both comparisons are strict: at exactly pickUpRange, 1.0 by default, nothing is sent and the
    // state stays as it was.
    if (d < pickUpRange && !playerinRange) {
      playerinRange = player;
      player->SendMessage("ItemInRange", gameObject());
      return;
    }
    if (d > pickUpRange && playerinRange) {
      playerinRange->SendMessage("ItemOutOfRange", gameObject());
      playerinRange = nullptr;
    }
  }
}

void WeaponPickup::OnPickup(eng::SceneObject* player) {
  glm::vec3 here = transform().position();
  if (pickupEffect) eng::Instantiate(pickupEffect, here, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  GlobalAudioPlayer::PlaySFX(SFX);
  GiveWeaponToPlayer(player);
  eng::Destroy(gameObject());
}

void WeaponPickup::GiveWeaponToPlayer(eng::SceneObject* player) {
  auto* combat = player ? player->GetComponent<PlayerCombat>() : nullptr;
  if (combat) combat->equipWeapon(weapon);
}

}  // namespace game
