/*
 * Starts the next wave when an object tagged "Player" enters, then destroys its own object so that
 * it cannot start another.
 */
#include "game/enemies/AreaColliderTrigger.h"

#include "engine/core/Objects.h"
#include "engine/physics/Collider.h"
#include "game/enemies/EnemyWaveSystem.h"

namespace game {

void AreaColliderTrigger::OnTriggerEnter(eng::Collider* other) {
  if (!other->gameObject()->CompareTag("Player")) return;
  if (EnemyWaveSystem) EnemyWaveSystem->StartNewWave();
  eng::Destroy(gameObject());
}

}  // namespace game
