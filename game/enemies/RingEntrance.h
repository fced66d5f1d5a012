#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// How an opponent comes into the ring: switched on, it appears beyond the
// ropes and climbs in through them to its spot on the mat, where the player
// sees it come; its decisions start once it stands inside. A spot the player
// stands near is given up for the one along the same ropes furthest from it;
// a spot a prop stands on, or where another entrant lands, for the nearest
// clear one along the ropes.
class RingEntrance : public eng::Component {
 public:
  glm::vec3 outside{0.0f};  // feet, beyond the ropes
  glm::vec3 inside{0.0f};   // feet, on the mat
  float duration = 1.0f;    // seconds from the ropes to the mat
  float clearance = 1.5f;   // never lands nearer the player than this, if it can help it
  float depthRoom = 1.5f;   // the spots along the ropes lie within this of the middle in depth
  float climbHeight = 0.6f;
  int blockingMask = 0;     // the layers of what it must not land in (a crate)
  float bodyRadius = 0.3f;  // its upright body, which must fit on the spot
  float bodyHeight = 1.8f;
  // Who walked down the ramp in its place before it was called in: it goes
  // as this one appears at the ropes.
  eng::Ref<eng::SceneObject> standIn;

  // Where it lands for the player standing there.
  glm::vec3 LandingSpot(glm::vec3 player) const;
  // The spot it would take before anything standing there is looked at: no
  // physics query, so it can be asked every frame by what only shows it.
  glm::vec3 PreferredSpot(glm::vec3 player) const;
  // Where it lands when those called in with it land on `taken`: the same
  // search along the ropes as its landing, without the physics.
  glm::vec3 SpotAmong(glm::vec3 player, const std::vector<glm::vec3>& taken) const;
  bool entering() const { return entering_; }

  // Each switch-on is an entrance.
  void OnEnable() override;
  // Switched off midway, it is left able to fight.
  void OnDisable() override;

 private:
  // The spot, or the nearest along the ropes, toward the middle first, where
  // its body stands clear of what blocks it.
  glm::vec3 ClearOf(glm::vec3 spot) const;
  glm::vec3 Along(glm::vec3 spot, const std::function<bool(glm::vec3)>& clear) const;
  bool Clear(glm::vec3 spot) const;
  eng::Routine Enter();
  void Finish();

  bool entering_ = false;
  bool aiWanted_ = false;
  glm::vec3 landing_{0.0f};  // where this climb lands, held from others climbing in
  static inline std::vector<const RingEntrance*> climbing_;
};

}  // namespace game
