#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// How an opponent comes into the ring: switched on, it appears beyond the
// ropes and climbs in through them to its spot on the mat, where the player
// sees it come; its decisions start once it stands inside. A spot the player
// stands near is given up for the one along the same ropes furthest from it.
class RingEntrance : public eng::Component {
 public:
  glm::vec3 outside{0.0f};  // feet, beyond the ropes
  glm::vec3 inside{0.0f};   // feet, on the mat
  float duration = 1.0f;    // seconds from the ropes to the mat
  float clearance = 1.5f;   // never lands nearer the player than this, if it can help it
  float depthRoom = 1.5f;   // the spots along the ropes lie within this of the middle in depth
  float climbHeight = 0.6f;

  // Where it lands for the player standing there.
  glm::vec3 LandingSpot(glm::vec3 player) const;
  bool entering() const { return entering_; }

  // Each switch-on is an entrance.
  void OnEnable() override;
  // Switched off midway, it is left able to fight.
  void OnDisable() override;

 private:
  eng::Routine Enter();
  void Finish();

  bool entering_ = false;
  bool aiWanted_ = false;
};

}  // namespace game
