#include "game/content/OpponentAnimations.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/Skeleton.h"

namespace game {

namespace {

using eng::AnimationClip;
using eng::Skeleton;
using Clip = std::shared_ptr<AnimationClip>;
using Move = OpponentAnimations::Move;

// Degrees on the figure facing +Z: a negative X swings an arm or thigh
// forward, a positive X bends a knee or leans the trunk forward.
struct Pose {
  glm::vec3 pelvis{0, 0.89f, 0};
  std::vector<std::pair<std::string_view, glm::vec3>> joints;

  Pose& Set(std::string_view joint, glm::vec3 degrees) {
    for (auto& [name, value] : joints) {
      if (name == joint) return value = degrees, *this;
    }
    joints.emplace_back(joint, degrees);
    return *this;
  }
  Pose& At(float y, float z = 0.0f) {
    pelvis = {0, y, z};
    return *this;
  }
  glm::vec3 Get(std::string_view joint) const {
    for (const auto& [name, value] : joints) {
      if (name == joint) return value;
    }
    return glm::vec3(0.0f);
  }
};

// Every key writes every joint, so no joint keeps a rotation from another clip.
void Key(AnimationClip& clip, float t, const Pose& pose) {
  for (const auto& joint : Skeleton::HumanoidLayout()) {
    clip.RotationEuler(joint.name, t, pose.Get(joint.name));
  }
  clip.Position(Skeleton::kPelvis, t, pose.pelvis);
}

Clip Make(const char* name, float length, bool loop,
          std::initializer_list<std::pair<float, Pose>> keys) {
  auto clip = std::make_shared<AnimationClip>(name, length, loop);
  for (const auto& [t, pose] : keys) Key(*clip, t, pose);
  return clip;
}

Pose Legs(Pose p, float thighL, float shinL, float thighR, float shinR) {
  p.Set(Skeleton::kThighL, {thighL, 0, 5}).Set(Skeleton::kShinL, {shinL, 0, 0});
  p.Set(Skeleton::kThighR, {thighR, 0, -5}).Set(Skeleton::kShinR, {shinR, 0, 0});
  p.Set(Skeleton::kFootL, {-(thighL + shinL), 0, 0});
  return p.Set(Skeleton::kFootR, {-(thighR + shinR), 0, 0});
}
Pose ArmL(Pose p, glm::vec3 upper, float lower) {
  return p.Set(Skeleton::kUpperArmL, upper).Set(Skeleton::kLowerArmL, {lower, 0, 0});
}
Pose ArmR(Pose p, glm::vec3 upper, float lower) {
  return p.Set(Skeleton::kUpperArmR, upper).Set(Skeleton::kLowerArmR, {lower, 0, 0});
}
Pose Trunk(Pose p, glm::vec3 chest, glm::vec3 head = {}) {
  return p.Set(Skeleton::kChest, chest).Set(Skeleton::kHead, head);
}

// A brawler's guard: lower and wider than the player's, fists by the chin.
Pose Guard(float breath = 0.0f) {
  Pose p = Trunk(Pose{}.At(0.86f - 0.02f * breath), {10 + 3 * breath, 0, 0});
  p = ArmL(p, {-45 - 4 * breath, 0, 25}, -105);
  p = ArmR(p, {-35 - 4 * breath, 0, -25}, -110);
  return Legs(p, -25, 35, 8, 20);
}

Pose Lying(float height = 0.14f, float tilt = -90) {
  Pose p = Pose{}.At(height);
  p.Set(Skeleton::kPelvis, {tilt, 0, 0});
  p = ArmL(p, {-130, 0, -50}, -15);
  p = ArmR(p, {-110, 0, 60}, -20);
  return Legs(p, -10, 15, -20, 25);
}

Pose Flung() {
  Pose p = Trunk(Pose{}.At(1.0f, -0.2f), {-30, 0, 0}, {-30, 0, 0});
  p.Set(Skeleton::kPelvis, {-40, 0, 0});
  p = ArmR(ArmL(p, {-150, 0, -40}, -20), {-140, 0, 40}, -20);
  return Legs(p, -45, 35, -15, 40);
}

Pose Recoil(float side) {
  Pose p = Trunk(Guard().At(0.84f, -0.12f), {-20, 15 * side, 0}, {-25, 20 * side, 0});
  p = ArmL(p, {-20, 0, 35}, -70);
  return ArmR(p, {-15, 0, -35}, -60);
}

Pose WindUp(Move move) {
  switch (move) {
    case Move::Punch:
      return ArmL(Trunk(Guard(), {5, -15, 0}), {-30, 0, 20}, -125);
    case Move::Hook:
      return ArmR(Trunk(Guard(), {8, -30, 0}), {-20, 40, -60}, -100);
    case Move::Kick:
      return Legs(Trunk(Guard().At(0.88f), {-5, 0, 0}), -20, 30, -60, 110);
  }
  return Guard();
}

Pose Strike(Move move) {
  switch (move) {
    case Move::Punch:
      return ArmL(Trunk(Guard().At(0.86f, 0.08f), {15, 25, 0}, {-10, -20, 0}), {-95, 0, 6}, -5);
    case Move::Hook:
      return ArmR(Trunk(Guard().At(0.86f, 0.1f), {15, 35, 0}, {-10, -25, 0}), {-90, -30, -80}, -70);
    case Move::Kick:
      return Legs(Trunk(Guard().At(0.9f), {-20, 0, 0}, {10, 0, 0}), -10, 15, -95, 5);
  }
  return Guard();
}

}  // namespace

Clip OpponentAnimations::Idle() {
  return Make("Idle", 1.3f, true, {{0.0f, Guard()}, {0.65f, Guard(1)}, {1.3f, Guard()}});
}

Clip OpponentAnimations::Walk() {
  Pose a = Legs(Guard().At(0.88f), -35, 25, 15, 20);
  Pose b = Legs(Guard().At(0.88f), 10, 20, -30, 30);
  return Make("Walk", 0.7f, true, {{0.0f, a}, {0.35f, b}, {0.7f, a}});
}

Clip OpponentAnimations::WalkBack() {
  Pose a = Legs(Guard().At(0.87f), -15, 30, 20, 15);
  Pose b = Legs(Guard().At(0.87f), -30, 40, 0, 25);
  return Make("WalkBack", 0.8f, true, {{0.0f, a}, {0.4f, b}, {0.8f, a}});
}

// Wind-up, the blow at its hit frame, a held follow-through, back to guard.
Clip OpponentAnimations::Attack(Move move, float hitTime, float duration) {
  const char* names[] = {"Punch", "Hook", "Kick"};
  const float hold = hitTime + 0.4f * (duration - hitTime);
  auto clip = Make(names[static_cast<int>(move)], duration, false,
                   {{0.0f, Guard()},
                    {0.55f * hitTime, WindUp(move)},
                    {hitTime, Strike(move)},
                    {hold, Strike(move)},
                    {duration, Guard()}});
  clip->Event(hitTime, "Check4Hit");
  return clip;
}

Clip OpponentAnimations::Hit1() {
  return Make("Hit1", 0.4f, false, {{0.0f, Guard()}, {0.08f, Recoil(1)}, {0.4f, Guard()}});
}

Clip OpponentAnimations::Hit2() {
  return Make("Hit2", 0.4f, false, {{0.0f, Guard()}, {0.08f, Recoil(-1)}, {0.4f, Guard()}});
}

Clip OpponentAnimations::Defend() {
  Pose block = Trunk(Guard().At(0.82f, -0.05f), {20, 0, 0}, {20, 0, 0});
  block = ArmL(block, {-100, 0, 10}, -120);
  block = ArmR(block, {-100, 0, -10}, -120);
  return Make("Defend", 0.45f, false,
              {{0.0f, Guard()}, {0.06f, block}, {0.35f, block}, {0.45f, Guard()}});
}

Clip OpponentAnimations::KnockDownUp() {
  return Make("KnockDownUp", 0.3f, false, {{0.0f, Recoil(1)}, {0.2f, Flung()}, {0.3f, Flung()}});
}

Clip OpponentAnimations::KnockDownDown() {
  Pose falling = Lying(0.6f, -70);
  return Make("KnockDownDown", 0.3f, false, {{0.0f, Flung()}, {0.25f, falling}, {0.3f, falling}});
}

Clip OpponentAnimations::KnockDownEnd() {
  Pose bounce = Legs(Lying(0.3f, -78), -40, 25, -25, 20);
  return Make("KnockDownEnd", 0.6f, false,
              {{0.0f, Lying()}, {0.12f, bounce}, {0.25f, Lying()}, {0.6f, Lying()}});
}

Clip OpponentAnimations::StandUp(float length) {
  Pose sit = Trunk(Pose{}.At(0.3f), {50, 0, 0}, {-20, 0, 0});
  sit.Set(Skeleton::kPelvis, {-10, 0, 0});
  sit = ArmR(ArmL(sit, {25, 0, -10}, -10), {25, 0, 10}, -10);
  sit = Legs(sit, -80, 120, -70, 110);
  Pose crouch = Legs(Trunk(Guard().At(0.65f), {30, 0, 0}), -60, 90, -40, 80);
  return Make("StandUp", length, false,
              {{0.0f, Lying()}, {0.3f * length, sit}, {0.65f * length, crouch}, {length, Guard()}});
}

// Struck while down: the body jolts off the mat and settles.
Clip OpponentAnimations::GroundHit() {
  Pose jolt = Legs(Lying(0.22f, -80), -45, 60, -35, 50).Set(Skeleton::kHead, {25, 0, 0});
  return Make("GroundHit", 0.5f, false, {{0.0f, Lying()}, {0.08f, jolt}, {0.5f, Lying()}});
}

Clip OpponentAnimations::Death() {
  Pose stagger = Trunk(Guard().At(0.88f, -0.1f), {-25, 0, 0}, {-30, 0, 0});
  Pose buckle = Trunk(Pose{}.At(0.55f), {20, 0, 0}, {15, 0, 0});
  buckle.Set(Skeleton::kPelvis, {-20, 0, 0});
  buckle = Legs(ArmR(ArmL(buckle, {-10, 0, -10}, -20), {-10, 0, 10}, -20), -70, 110, -60, 100);
  return Make(
      "Death", 1.2f, false,
      {{0.0f, Guard()}, {0.15f, stagger}, {0.5f, buckle}, {0.9f, Lying()}, {1.2f, Lying()}});
}

}  // namespace game
