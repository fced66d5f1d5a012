#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/enemies/RingEntrance.h"

namespace game {

// A career opponent's stand-in on its way to the ring: a figure in its look,
// with no body, health or mind, that walks from the stage down the ramp and
// through the gap in the barricade to the ropes, and there keeps to the spot
// its opponent will climb in from while the player moves. When the opponent
// is called in it takes the stand-in's place (RingEntrance hides it), so the
// fight itself never waits for the walk.
class EntranceWalk : public eng::Component {
 public:
  std::vector<glm::vec3> path;  // feet, from the stage; the last point is followed at the ropes
  float pace = 1.5f;
  eng::Ref<RingEntrance> entrance;
  eng::Ref<eng::Animator> animator;
  // The walkers of its wave called in just before it, who take their spots first.
  std::vector<eng::Ref<EntranceWalk>> before;

  // Where its opponent will climb in from, for the player standing there.
  glm::vec3 Ropes(glm::vec3 player) const;

  // Out from the stage at this pace.
  void Walk(float metresPerSecond);
  bool atTheRopes() const { return next_ >= path.size(); }
  // Along the path and on to the ropes, in metres.
  static float Length(const std::vector<glm::vec3>& path);

  void Update() override;

 private:
  void Face(glm::vec3 direction);

  std::size_t next_ = 0;
  float speed_ = 0.0f;
};

}  // namespace game
