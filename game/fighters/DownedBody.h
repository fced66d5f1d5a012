#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// Gives a fighter's body the room its figure takes while it is thrown and
// while it lies on the mat: a box along the fight's axis stands in for the
// upright capsule, which the fight code's checks keep reading. Thrown
// against the ropes, a post or a crate, the body stops or is pushed back
// with all of its figure on the near side; one that comes down on a crate
// or on another body slides off it onto the mat, where the fight's ground
// checks find it. Once it has come to rest on the mat it is held there
// (kinematic), so that nobody stands on it nor shoves it across the ring by
// walking into it.
class DownedBody : public eng::Component {
 public:
  enum class Pose { Standing, Thrown, Lying };

  eng::Ref<eng::Animator> animator;        // the figure's: its state tells the pose
  eng::Ref<eng::CapsuleCollider> capsule;  // the body's shape while standing
  eng::Ref<eng::BoxCollider> box;          // its shape while thrown or lying
  eng::Ref<eng::Rigidbody> body;
  int groundMask = 0;          // what a lying body rests on
  int landingMask = 0;         // what else a thrown body may come down on, and slides off
  glm::vec3 ringMiddle{0.0f};  // where it slides when what it rests on tells no side
  std::vector<std::string> thrownStates{"KnockDownUp", "KnockDownDown"};
  std::vector<std::string> lyingStates{"KnockDownEnd", "GroundHit", "StandUp", "Death"};
  // The fighter figure's room: along the fight's axis, up from the feet and
  // in depth, in the body's frame, which turns with its facing. Measured on
  // the figure's joints (thrown: 0.87 from the pelvis along the axis, 0.64
  // in depth; lying: 0.86, the spread hands 0.63), its meshes' thickness on
  // top.
  static inline const glm::vec3 kThrownSize{1.8f, 1.8f, 1.3f};
  static inline const glm::vec3 kLyingSize{1.9f, 0.5f, 1.4f};
  glm::vec3 thrownSize = kThrownSize;
  glm::vec3 lyingSize = kLyingSize;

  void FixedUpdate() override;

  Pose pose() const { return pose_; }

 private:
  // The pose the figure's animator state shows now.
  Pose FigurePose();
  void Take(Pose pose);
  bool OnTheGround() const;
  bool AtRestOnTheGround() const;
  void SlideOffWhatItRestsOn();

  Pose pose_ = Pose::Standing;
  bool held_ = false;
  int stepsOnSomething_ = 0;  // physics steps a thrown body has rested on something
};

}  // namespace game
