#pragma once

#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace game {

// A figure's flinch on top of its hit clip, so that a reaction shows where the
// blow landed: to the head it snaps back and turns away, to the body the trunk
// folds and twists away, to the legs the knee on that side buckles. Laid over
// the joints in LateUpdate, after the animator has posed them; presentation
// only, no rule reads it. Sits on the object of the figure's Skeleton. What
// it bent is put back before the next frame's animators run (Update), so a
// joint no clip writes does not bend further every frame.
class HitFlinch : public eng::Component {
 public:
  enum class Height { Head, Body, Legs };
  static constexpr float kLength = 0.35f;

  // The blow of `attacker` that has just landed: the height and side of its
  // fist or foot nearest this figure's trunk pick the flinch.
  void React(const eng::SceneObject* attacker);
  // `side`: 1 struck on the figure's right, -1 on its left, 0 square on.
  void React(Height height, float side);

  bool active() const { return age_ < kLength; }
  Height height() const { return height_; }
  float side() const { return side_; }

  void Update() override;
  void LateUpdate() override;

 private:
  struct Bent {
    std::string_view joint;
    glm::quat before, after;
  };
  float Weight() const;
  void Bend(std::string_view joint, glm::vec3 degrees);

  std::vector<Bent> bent_;
  Height height_ = Height::Body;
  float side_ = 0.0f;
  float age_ = kLength;
};

}  // namespace game
