/*
 * Start schedules DestroyGO by the name the constructor exposes, so the two strings must agree.
 */
#include "game/audio/TimeToLive.h"

#include "engine/core/Objects.h"

namespace game {

TimeToLive::TimeToLive() {
  Expose("DestroyGO", &TimeToLive::DestroyGO);
}

void TimeToLive::Start() {
  Invoke("DestroyGO", LifeTime);
}

void TimeToLive::DestroyGO() {
  eng::Destroy(gameObject());
}

}  // namespace game
