#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// An attack record, set up in the scene. Attackers share records by
// reference (std::shared_ptr), never by copy, and write themselves into
// `inflictor` each time they use one.
class DamageObject {
 public:
  DamageObject() = default;
  DamageObject(int damage, eng::SceneObject* inflictor);

  std::string animTrigger;
  int damage = 0;
  float duration = 1.0f;
  float comboResetTime = 0.5f;
  std::string hitSFX;
  bool knockDown = false;
  bool slowMotionEffect = false;
  bool DefenceOverride = false;
  bool isGroundAttack = false;
  float CollSize = 0.0f;
  float collDistance = 0.0f;
  float collHeight = 0.0f;
  eng::Ref<eng::SceneObject> inflictor;
};

}  // namespace game
