#pragma once

#include <array>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace game {

// Feet planted on the mat while the figure walks: the walk clips swing the
// legs at their own pace whatever the unit's speed, so here, while a walk
// state plays, each foot's steps follow the distance the figure has covered:
// a foot on the mat stays where it landed, the other swings to the next
// step ahead, and the legs reach them by bending the knees (two-bone IK).
// Laid over the clip in LateUpdate and taken off again in Update, like
// HitFlinch; presentation only. Sits on the object of the figure's Skeleton.
class WalkFeet : public eng::Component {
 public:
  static constexpr float kStep = 0.4f;         // metres covered per step (1.8 m figure)
  static constexpr float kStance = 0.55f;      // of a stride, each foot on the mat
  static constexpr float kLift = 0.09f;        // how high a swinging foot rises
  static constexpr float kBlendTime = 0.12f;   // into and out of the planted gait

  void Update() override;
  void LateUpdate() override;

  // For tests: whether foot `i` (0 left, 1 right) is on the mat now.
  bool planted(int i) const { return feet_[static_cast<std::size_t>(i)].planted; }

 private:
  struct Foot {
    glm::vec3 plant{0.0f};  // where it stands, while planted
    glm::vec3 lifted{0.0f}; // where it left the mat, while swinging
    bool planted = false;
    bool known = false;
  };
  bool Walking();
  void Place(int i, float phase, glm::vec3 ahead, float scale);
  void Reach(int i, glm::vec3 ankle, float weight);

  std::array<Foot, 2> feet_;
  glm::vec3 last_{0.0f};
  bool started_ = false;
  float covered_ = 0.0f;
  float weight_ = 0.0f;
  std::array<glm::quat, 6> clipPose_{};   // thighs, shins, feet as the clip left them
  std::array<glm::quat, 6> placed_{};     // as this left them
  bool placedThisFrame_ = false;
};

}  // namespace game
