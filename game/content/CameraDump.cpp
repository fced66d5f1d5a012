/*
 * Reads the shake offset off the camera tagged MainCamera for the state dump.
 */
#include "game/content/CameraDump.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/presentation/CamShake.h"

namespace game {

eng::StateDump::Json CameraDump::Camera() {
  eng::SceneObject* camera = eng::SceneObject::FindWithTag("MainCamera");
  const CamShake* shake = camera ? camera->GetComponent<CamShake>() : nullptr;
  if (!shake) return nullptr;
  const glm::vec3 offset = shake->transform().localPosition();
  // Four decimals keep float noise out of the dump: 0.123456 becomes 0.1235, and 0.00004 becomes
  // 0.
  const auto rounded = [](float v) { return std::round(v * 10000.0f) / 10000.0f; };
  return {{"shake", {rounded(offset.x), rounded(offset.y), rounded(offset.z)}}};
}

void CameraDump::Register() {
  eng::StateDump::Register("camera", Camera);
}

}  // namespace game
