#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

namespace game {

// Moves the camera rig after its target with per-axis damping, inside the
// level's X limits and, while a wave is fought, behind that wave's area. The
// view looks along world -Z, so MinLeft is the largest X the rig may take
// and MaxRight (or the wave area) the smallest.
class CameraFollow : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> target;
  float distanceToTarget = 5.0f;
  float heightOffset = 5.0f;
  float viewAngle = 10.0f;  // a tilt parameter, not degrees
  glm::vec3 AdditionalOffset{0.0f};
  bool FollowZAxis = false;
  float DampX = 3.0f;
  float DampY = 3.0f;
  float DampZ = 3.0f;
  float MinLeft = 0.0f;
  float MaxRight = 0.0f;
  bool UseWaveAreaCollider = false;
  eng::Ref<eng::BoxCollider> CurrentAreaCollider;
  float AreaColliderViewOffset = 0.0f;

  CameraFollow();

  void Start() override;
  void Update() override;

  void SetPlayerAsTarget();

  // A half turn about (0, 180, viewAngle): along -Z, tilted up for a positive viewAngle.
  static glm::quat ViewRotation(float viewAngle);

 private:
  float ClampX(float x);
  int placedOnFrame_ = -1;
};

}  // namespace game
