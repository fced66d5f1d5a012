/*
 * Holds a pose as a short list of joint rotations plus a pelvis position, and writes poses into
 * animation clips as keys. Set and Get do the storing and lookup; the other builders go through
 * them and return the pose itself, so calls can be chained. Make turns timed poses into a clip by
 * keying each one in full.
 */
#include "game/content/FighterPose.h"

#include "engine/animation/Skeleton.h"

namespace game {

using eng::Skeleton;

// Setting a joint twice replaces its rotation. The name is held as a view, not copied, so its
// characters must outlive the pose.
FighterPose& FighterPose::Set(std::string_view joint, glm::vec3 degrees) {
  for (auto& [name, value] : joints_) {
    if (name == joint) return value = degrees, *this;
  }
  joints_.emplace_back(joint, degrees);
  return *this;
}

// A joint that was not set reads as no rotation, which is what lets a pose list just the joints it
// changes.
glm::vec3 FighterPose::Get(std::string_view joint) const {
  for (const auto& [name, value] : joints_) {
    if (name == joint) return value;
  }
  return glm::vec3(0.0f);
}

FighterPose& FighterPose::At(float y, float z) {
  pelvis = {0, y, z};
  return *this;
}

FighterPose& FighterPose::Turn(glm::vec3 degrees) {
  return Set(Skeleton::kPelvis, degrees);
}

// Each foot cancels the X of its thigh and shin: a thigh at -30 and a shin at 50 give a foot at
// -20. It is worked out once, so call it again after changing a leg with Set.
FighterPose& FighterPose::FlatFeet() {
  Set(Skeleton::kFootL, {-(Get(Skeleton::kThighL).x + Get(Skeleton::kShinL).x), 0, 0});
  return Set(Skeleton::kFootR, {-(Get(Skeleton::kThighR).x + Get(Skeleton::kShinR).x), 0, 0});
}

FighterPose& FighterPose::Legs(float thighL, float shinL, float thighR, float shinR, float splay) {
  Set(Skeleton::kThighL, {thighL, 0, splay}).Set(Skeleton::kShinL, {shinL, 0, 0});
  Set(Skeleton::kThighR, {thighR, 0, -splay}).Set(Skeleton::kShinR, {shinR, 0, 0});
  return FlatFeet();
}

FighterPose& FighterPose::ArmL(glm::vec3 upper, float lower) {
  return Set(Skeleton::kUpperArmL, upper).Set(Skeleton::kLowerArmL, {lower, 0, 0});
}

FighterPose& FighterPose::ArmR(glm::vec3 upper, float lower) {
  return Set(Skeleton::kUpperArmR, upper).Set(Skeleton::kLowerArmR, {lower, 0, 0});
}

FighterPose& FighterPose::Trunk(glm::vec3 chest, glm::vec3 spine, glm::vec3 head) {
  return Set(Skeleton::kChest, chest).Set(Skeleton::kSpine, spine).Set(Skeleton::kHead, head);
}

// Blends the degrees axis by axis: an arm at 0 here and -90 in `other` gives -45 at t 0.5. Joints
// outside the humanoid layout are dropped.
FighterPose FighterPose::Mix(const FighterPose& other, float t) const {
  FighterPose mixed;
  mixed.pelvis = glm::mix(pelvis, other.pelvis, t);
  for (const auto& joint : Skeleton::HumanoidLayout()) {
    mixed.Set(joint.name, glm::mix(Get(joint.name), other.Get(joint.name), t));
  }
  return mixed;
}

void FighterPose::KeyInto(eng::AnimationClip& clip, float t) const {
  for (const auto& joint : Skeleton::HumanoidLayout()) {
    clip.RotationEuler(joint.name, t, Get(joint.name));
  }
  clip.Position(Skeleton::kPelvis, t, pelvis);
}

void FighterPose::KeyInto(eng::AnimationClip& clip, float t,
                          std::initializer_list<std::string_view> joints) const {
  for (std::string_view joint : joints) clip.RotationEuler(joint, t, Get(joint));
}

FighterPose::Clip FighterPose::Make(const char* name, float length, bool loop,
                                    std::initializer_list<std::pair<float, FighterPose>> keys) {
  auto clip = std::make_shared<eng::AnimationClip>(name, length, loop);
  for (const auto& [t, pose] : keys) pose.KeyInto(*clip, t);
  return clip;
}

}  // namespace game
