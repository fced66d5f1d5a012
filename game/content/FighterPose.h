#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/AnimationClip.h"

namespace game {

// One pose of the fighter figure's skeleton, and the clips made of them: the
// toolkit the player's, the opponents' and the intro's clips are written in.
// Joint rotations are in degrees on the figure facing +Z: a negative X swings
// an arm or thigh forward, a positive X bends a knee or leans the trunk
// forward; a positive Y turns the left shoulder forward. Arms on the left side
// move outward with a negative Z, on the right with a positive Z. The pelvis
// position is for a 1.8 m figure; a figure of other proportions fits it to
// its own legs.
class FighterPose {
 public:
  using Clip = std::shared_ptr<eng::AnimationClip>;

  glm::vec3 pelvis{0, 0.89f, 0};

  FighterPose& Set(std::string_view joint, glm::vec3 degrees);
  glm::vec3 Get(std::string_view joint) const;
  FighterPose& At(float y, float z = 0.0f);
  FighterPose& Turn(glm::vec3 degrees);  // the pelvis: the whole figure turns or tips
  // Feet flat on the floor, whatever the legs do.
  FighterPose& FlatFeet();
  // Thighs and shins, the feet kept flat; `splay` spreads the thighs sideways.
  FighterPose& Legs(float thighL, float shinL, float thighR, float shinR, float splay = 4.0f);
  FighterPose& ArmL(glm::vec3 upper, float lower);
  FighterPose& ArmR(glm::vec3 upper, float lower);
  FighterPose& Trunk(glm::vec3 chest, glm::vec3 spine = {}, glm::vec3 head = {});
  // This pose with every joint and the pelvis moved toward `other` by `t`.
  FighterPose Mix(const FighterPose& other, float t) const;

  // Keys every joint at `t`, so no joint keeps a rotation from another clip.
  void KeyInto(eng::AnimationClip& clip, float t) const;
  // Keys only `joints` at `t` (no pelvis position): a clip's other tracks keep
  // exactly the keys they have.
  void KeyInto(eng::AnimationClip& clip, float t,
               std::initializer_list<std::string_view> joints) const;
  static Clip Make(const char* name, float length, bool loop,
                   std::initializer_list<std::pair<float, FighterPose>> keys);

 private:
  std::vector<std::pair<std::string_view, glm::vec3>> joints_;
};

}  // namespace game
