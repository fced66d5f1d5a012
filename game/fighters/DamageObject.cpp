#include "game/fighters/DamageObject.h"

#include "engine/core/Log.h"

namespace game {

DamageObject::DamageObject(int damage, eng::SceneObject* inflictor)
    : damage(damage), inflictor(inflictor) {
  // A record without an inflictor logs an empty name rather than failing.
  eng::Log::Info(std::string("Inflictor in damage object : ") + (inflictor ? inflictor->name : ""));
}

}  // namespace game
