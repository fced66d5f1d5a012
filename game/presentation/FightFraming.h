#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Frames the picture of the fight, under the camera rig that CameraFollow
// moves for the rules: closer than the rig, on the middle between the player
// and the opponents engaged with them (or the practice bag), damped per axis
// as the rig is and held inside its own X limits. It only places the camera
// below it; where a player may walk is the rig's PlayView. An opponent coming
// in is shown as television would: for the last seconds of its stand-in's
// walk before the call, and while it climbs through the ropes, the picture
// eases back and across until the entrant and the player are both in it.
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
  // How the picture takes in an opponent coming in.
  struct Entrance {
    // Seconds before an entrant's call that the picture starts turning to it,
    // and how long the turn takes; metres kept beyond the player and the
    // entrant at the picture's sides.
    float look = 2.0f;
    float ease = 1.0f;
    float margin = 0.5f;
    // The shares of the picture's half-width, from its middle, the player and
    // the entrant are kept within while an entrance is shown.
    float playerSide = 0.85f;
    float entrantSide = 0.4f;
    // The largest X either way the picture's middle takes then: past the
    // framing's own limits, toward the ropes the entrant comes in by; and how
    // far back, at most, it goes.
    float pan = 4.0f;
    float reach = 14.0f;
  };
  Entrance entrance;

  void Start() override;
  void LateUpdate() override;

  // Where the framing heads for: the middle of the exchange.
  glm::vec3 FocusPoint() const;
  glm::vec3 Goal(glm::vec3 focus) const;
  // Where the framing heads for this frame: the exchange's goal, taken back
  // and across toward an opponent coming in by how far its entrance is on.
  glm::vec3 FramedGoal() const;
  // How much an entrance is shown now (0 none ... 1 wholly), with where the
  // entrants stand: the next stand-in in its last seconds, those climbing in.
  float Entrants(std::vector<glm::vec3>& at) const;

 private:
  bool placed_ = false;
};

}  // namespace game
