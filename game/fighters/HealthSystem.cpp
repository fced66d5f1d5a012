/*
 * Applies damage and healing to a unit's hit points and reports the result as a share of MaxHp on
 * the static event. Both go through ClampHp, then SendUpdateEvent, which Start also calls so that
 * listeners get an opening value.
 */
#include "game/fighters/HealthSystem.h"

#include <algorithm>

namespace game {

namespace {

// In 64 bits so that no scene value can overflow on the way.
int ClampHp(long long hp, int maxHp) {
  // With a maximum of 20, -3 becomes 0 and 23 becomes 20.
  return static_cast<int>(std::max(0LL, std::min<long long>(hp, maxHp)));
}

}  // namespace

HealthSystem::HealthSystem() {
  Expose("SubstractHealth", &HealthSystem::SubstractHealth);
  Expose("AddHealth", &HealthSystem::AddHealth);
  Expose("SendUpdateEvent", &HealthSystem::SendUpdateEvent);
}

void HealthSystem::Start() {
  SendUpdateEvent();
}

void HealthSystem::SubstractHealth(int damage) {
  if (!invulnerable) {
    CurrentHp = ClampHp(static_cast<long long>(CurrentHp) - damage, MaxHp);
    if (CurrentHp == 0) gameObject()->SendMessage("Death");
  }
  // Sent for an invulnerable unit too, with its share unchanged.
  SendUpdateEvent();
}

void HealthSystem::AddHealth(int amount) {
  CurrentHp = ClampHp(static_cast<long long>(CurrentHp) + amount, MaxHp);
  SendUpdateEvent();
}

void HealthSystem::SendUpdateEvent() {
  if (onHealthChange.listenerCount() == 0) return;
  float percentage = (1.0f / static_cast<float>(MaxHp)) * static_cast<float>(CurrentHp);
  onHealthChange.Raise(percentage, gameObject());
}

}  // namespace game
