#pragma once

#include "engine/core/Component.h"
#include "engine/core/Frustum.h"

namespace game {

// The stretch of the ring the fight's rules treat as "in view": a lens on
// the camera rig that CameraFollow moves. The player may walk only while
// the spot a step ahead lies in it. The picture itself is framed closer,
// wider or narrower by FightFraming and the window's shape; this view keeps
// the shape and lens the rules were tuned with, so neither the framing nor
// the screen moves where a player can walk. It is not shaken or kicked.
class PlayView : public eng::Component {
 public:
  float fieldOfView = 42.0f;  // vertical, degrees
  float aspect = 16.0f / 9.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  // Looks along the rig's forward from the rig's position, as a camera on it would.
  eng::Frustum::Planes frustumPlanes() const;

  // The active scene's, or none.
  static PlayView* Find();
};

}  // namespace game
