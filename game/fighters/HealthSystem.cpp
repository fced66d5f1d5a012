#include "game/fighters/HealthSystem.h"

#include <algorithm>

namespace game {

HealthSystem::HealthSystem() {
  Expose("SubstractHealth", &HealthSystem::SubstractHealth);
  Expose("AddHealth", &HealthSystem::AddHealth);
  Expose("SendUpdateEvent", &HealthSystem::SendUpdateEvent);
}

void HealthSystem::Start() { SendUpdateEvent(); }

void HealthSystem::SubstractHealth(int damage) {
  if (!invulnerable) {
    CurrentHp = std::clamp(CurrentHp - damage, 0, MaxHp);
    if (CurrentHp == 0) gameObject()->SendMessage("Death");
  }
  SendUpdateEvent();
}

void HealthSystem::AddHealth(int amount) {
  CurrentHp = std::clamp(CurrentHp + amount, 0, MaxHp);
  SendUpdateEvent();
}

void HealthSystem::SendUpdateEvent() {
  if (onHealthChange.listenerCount() == 0) return;
  float percentage = (1.0f / static_cast<float>(MaxHp)) * static_cast<float>(CurrentHp);
  onHealthChange.Raise(percentage, gameObject());
}

}  // namespace game
