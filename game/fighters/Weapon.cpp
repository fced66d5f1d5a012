#include "game/fighters/Weapon.h"

#include <algorithm>

#include "engine/core/Objects.h"

namespace game {

namespace {

constexpr int kMaxUses = 1000;

}  // namespace

void Weapon::useWeapon() {
  timesToUse = std::clamp(timesToUse - 1, 0, kMaxUses);
}

void Weapon::onHitSomething() {
  if (degenerateType == DEGENERATETYPE::DEGENERATEONHIT) useWeapon();
  // The last remaining hit sounds as the break.
  if (timesToUse == 1 && damageObject) damageObject->hitSFX = breakSound;
}

void Weapon::BreakWeapon() {
  // The remains lie where the held weapon was; without one in the hand there is no such place.
  if (!WeaponEndState || !playerHand) return;
  eng::Instantiate(WeaponEndState, playerHand->transform().position(),
                   glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace game
