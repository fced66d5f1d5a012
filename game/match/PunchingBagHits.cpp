/*
 * Turns a blow into a sideways impulse on the bag's rigidbody.
 */
#include "game/match/PunchingBagHits.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void PunchingBagHits::Hit(DamageObject& d) {
  auto* body = GetComponent<eng::Rigidbody>();
  if (!body) {
    eng::Log::Warning(fmt::format("{}: PunchingBagHits needs a Rigidbody", gameObject()->name));
    return;
  }
  float side = 1.0f;
  // An attacker at x 3 pushes a bag at x 1 with -14 by default; a blow with no inflictor pushes
  // towards +x.
  if (d.inflictor && d.inflictor->transform().position().x > transform().position().x) {
    side = -1.0f;
  }
  float strength = d.knockDown ? knockDownImpulse : hitImpulse;
  body->AddImpulse(glm::vec3(side * strength, 0.0f, 0.0f));
}

}  // namespace game
