/*
 * Does all its work in Awake: looks for a downed unit near the dust, then throws the larger cloud
 * and shudders the camera. Two static locals, shared by all instances, remember the frame and
 * place of the last landing so that a repeat is dropped.
 */
#include "game/presentation/LandingFeel.h"

#include <glm/glm.hpp>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/fighters/HealthSystem.h"
#include "game/presentation/CameraKick.h"
#include "game/presentation/FeelStrength.h"
#include "game/presentation/FighterStates.h"
#include "game/presentation/SparkBurst.h"

namespace game {

void LandingFeel::Awake() {
  static int lastFrame = -1;
  static glm::vec3 lastAt(0.0f);
  const glm::vec3 at = transform().position();
  for (HealthSystem* health : eng::FindObjectsOfType<HealthSystem>()) {
    const glm::vec3 p = health->transform().position();
    if (glm::length(glm::vec2(p.x - at.x, p.z - at.z)) > reach) continue;
    if (FighterStates::IsDown(FighterStates::Of(*health->gameObject()))) knockDown_ = true;
  }
  if (!knockDown_) return;
  // knockDown_ is already set here, so a dropped repeat still reports a knock-down. Landings in
  // the same frame but further apart than 0.01 each get their own effect.
  if (lastFrame == eng::Time::frameCount && glm::length(lastAt - at) < 0.01f) return;
  lastFrame = eng::Time::frameCount;
  lastAt = at;
  if (dust) {
    eng::SceneObject* cloud = eng::Instantiate(dust, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* b = cloud ? cloud->GetComponent<SparkBurst>() : nullptr) {
      b->Throw(dustBits, FeelStrength::Flash());
    }
  }
  if (auto* kick = eng::FindObjectOfType<CameraKick>()) kick->Shudder(shudder, shudderTime);
}

}  // namespace game
