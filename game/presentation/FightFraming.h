#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Frames the picture of the fight, under the camera rig that CameraFollow
// moves for the rules: closer than the rig, on the middle between the player
// and the opponents engaged with them (or the practice bag), damped per axis
// as the rig is and held inside its own X limits. It only places the camera
// below it; where a player may walk is the rig's PlayView.
class FightFraming : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> target;  // the player, found by tag when empty
  float distanceToTarget = 6.4f;
  float heightOffset = -2.6f;
  float viewAngle = -24.0f;  // a tilt parameter as CameraFollow's, not degrees
  bool FollowZAxis = true;
  float DampX = 3.0f;
  float DampY = 3.0f;
  float DampZ = 3.0f;
  float MinLeft = 2.5f;  // largest X the framing takes
  float MaxRight = -2.5f;  // smallest
  // Opponents within this many metres of the player along X count as engaged
  // and pull the framing toward them; 0 frames the player alone.
  float engageRange = 3.5f;
  // How far from the player toward the engaged opponents' middle the framing
  // centres: 0.5 halfway; less keeps the player nearer the middle of the
  // picture, off the stick at the left and the buttons at the right.
  float engagedPull = 0.5f;

  void Start() override;
  void LateUpdate() override;

  // Where the framing heads for: the middle of the exchange.
  glm::vec3 FocusPoint() const;
  glm::vec3 Goal(glm::vec3 focus) const;

 private:
  bool placed_ = false;
};

}  // namespace game
