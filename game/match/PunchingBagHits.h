#pragma once

#include "engine/core/Component.h"
#include "game/fighters/DamageObject.h"
#include "game/fighters/IDamagable.h"

namespace game {

// Lets attacks land on the practice bag: each blow pushes it away from the
// attacker along the fight's axis, harder for a knock-down blow, and the
// bag's joint turns the push into a swing. The bag takes no damage.
class PunchingBagHits : public eng::Component, public IDamagable<DamageObject> {
 public:
  float hitImpulse = 14.0f;  // newton-seconds
  float knockDownImpulse = 28.0f;

  void Hit(DamageObject& d) override;
};

}  // namespace game
