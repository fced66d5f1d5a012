#include "game/content/PlayerAnimations.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/Skeleton.h"

namespace game {

namespace {

using eng::AnimationClip;
using eng::Skeleton;
using Clip = std::shared_ptr<AnimationClip>;
using Move = PlayerAnimations::Move;

// Joint rotations in degrees on the figure facing +Z: a negative X swings an
// arm or thigh forward, a positive X bends a knee or leans the trunk forward;
// a positive Y turns the left shoulder forward. Arms on the left side move
// outward with a negative Z, on the right with a positive Z.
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
  // Feet flat on the floor, whatever the legs do.
  Pose& FlatFeet() {
    Set(Skeleton::kFootL, {-(Get(Skeleton::kThighL).x + Get(Skeleton::kShinL).x), 0, 0});
    return Set(Skeleton::kFootR, {-(Get(Skeleton::kThighR).x + Get(Skeleton::kShinR).x), 0, 0});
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
  p.Set(Skeleton::kThighL, {thighL, 0, 4}).Set(Skeleton::kShinL, {shinL, 0, 0});
  p.Set(Skeleton::kThighR, {thighR, 0, -4}).Set(Skeleton::kShinR, {shinR, 0, 0});
  return p.FlatFeet();
}

Pose ArmL(Pose p, glm::vec3 upper, float lower) {
  return p.Set(Skeleton::kUpperArmL, upper).Set(Skeleton::kLowerArmL, {lower, 0, 0});
}
Pose ArmR(Pose p, glm::vec3 upper, float lower) {
  return p.Set(Skeleton::kUpperArmR, upper).Set(Skeleton::kLowerArmR, {lower, 0, 0});
}
Pose Trunk(Pose p, glm::vec3 chest, glm::vec3 spine = {}, glm::vec3 head = {}) {
  return p.Set(Skeleton::kChest, chest).Set(Skeleton::kSpine, spine).Set(Skeleton::kHead, head);
}

// Side-on, lead (left) foot forward, fists by the chin, knees soft.
Pose Guard() {
  Pose p;
  p = Trunk(p, {6, 0, 0}, {4, 0, 0}, {-8, 0, 0});
  p = ArmL(p, {-50, 0, 15}, -105);
  p = ArmR(p, {-40, 0, -15}, -115);
  return Legs(p, -25, 35, 18, 18);
}

Pose Crouch(float height) {
  return Legs(Trunk(Guard().At(height), {22, 0, 0}, {6, 0, 0}, {-18, 0, 0}), -60, 90, -30, 80);
}

// Thrown back, legs ahead: the start of a knock-down.
Pose Flung() {
  Pose p = Trunk(Pose{}.At(1.05f), {-25, 0, 0}, {-5, 0, 0}, {-20, 0, 0});
  p.Set(Skeleton::kPelvis, {-35, 0, 0});
  p = ArmL(p, {-150, 0, -40}, -20);
  p = ArmR(p, {-140, 0, 40}, -20);
  return Legs(p, -40, 30, -20, 40);
}

// Flat on the back, arms spread.
Pose Lying(float height = 0.14f, float tilt = -90) {
  Pose p = Pose{}.At(height);
  p.Set(Skeleton::kPelvis, {tilt, 0, 0});
  p = ArmL(p, {-120, 0, -60}, -15);
  p = ArmR(p, {-120, 0, 60}, -15);
  return Legs(p, -10, 10, -5, 5);
}

Pose Jab() {
  Pose p = Trunk(Guard().At(0.88f, 0.06f), {12, 20, 0}, {5, 8, 0}, {-10, -20, 0});
  return ArmL(p, {-92, 0, 8}, -4);
}
Pose JabWindUp() {
  return ArmL(Trunk(Guard(), {6, -10, 0}, {4, 0, 0}, {-8, 8, 0}), {-42, 0, 15}, -128);
}

Pose Cross() {
  Pose p = Trunk(Guard().At(0.87f, 0.12f), {14, -12, 0}, {5, -6, 0}, {-12, 14, 0});
  p.Set(Skeleton::kPelvis, {0, -15, 0});
  p = ArmR(p, {-98, 0, 6}, -2);
  return Legs(p, -32, 30, 26, 6);
}
Pose CrossWindUp() {
  Pose p = Trunk(Guard(), {6, 18, 0}, {4, 6, 0}, {-8, -15, 0});
  return ArmR(p, {-15, 0, -10}, -135);
}

Pose Uppercut() {
  Pose p = Trunk(Guard().At(0.95f), {-12, 25, 0}, {-4, 10, 0}, {-22, -20, 0});
  p = ArmL(p, {-168, 0, 5}, -35);
  return Legs(p, -15, 10, 15, 6);
}
Pose UppercutWindUp() {
  Pose p = Trunk(Guard().At(0.78f), {25, -15, 0}, {8, 0, 0}, {-25, 10, 0});
  p = ArmL(p, {15, 0, 10}, -100);
  return Legs(p, -45, 65, 10, 50);
}

Pose FrontKick() {
  Pose p = Trunk(Guard().At(0.92f, 0.1f), {-15, 0, 0}, {-4, 0, 0}, {10, 0, 0});
  p = ArmR(p, {-20, 0, 10}, -110);
  p = Legs(p, -95, 5, 6, 8);
  return p.Set(Skeleton::kFootL, {0, 0, 0});
}
Pose FrontKickWindUp() {
  Pose p = Legs(Guard().At(0.9f), -85, 105, 6, 10);
  return p.Set(Skeleton::kFootL, {-10, 0, 0});
}

Pose SideKick() {
  Pose p = Trunk(Guard().At(0.93f, 0.15f), {-25, -20, 0}, {-5, -10, 0}, {18, 25, 0});
  p = ArmL(p, {-60, 0, 20}, -100);
  p = ArmR(p, {25, 0, 40}, -60);
  p = Legs(p, -5, 10, -100, 0);
  return p.Set(Skeleton::kFootR, {-10, 0, 0});
}
Pose SideKickWindUp() {
  Pose p = Trunk(Guard().At(0.9f), {-5, -20, 0}, {0, -5, 0}, {-8, 20, 0});
  p = Legs(p, -5, 10, -75, 110);
  return p.Set(Skeleton::kFootR, {-20, 0, 0});
}

Pose HighKick() {
  Pose p = Trunk(Guard().At(0.95f, 0.1f), {-35, -30, 0}, {-10, -10, 0}, {28, 30, 0});
  p = ArmL(p, {20, 0, -30}, -30);
  p = ArmR(p, {30, 0, 50}, -20);
  p = Legs(p, 0, 5, -132, -4);
  return p.Set(Skeleton::kFootR, {20, 0, 0});
}
Pose HighKickWindUp() {
  Pose p = Trunk(Guard().At(0.86f), {20, 25, 0}, {5, 10, 0}, {-20, -20, 0});
  p = ArmL(p, {-100, 0, 10}, -40);
  return Legs(p, -30, 35, 35, 70);
}

// Down on one knee, rear shin along the mat.
Pose Kneel() {
  Pose p = Guard().At(0.5f, 0.1f);
  p = Legs(p, -95, 95, -10, 100);
  return p.Set(Skeleton::kFootR, {-30, 0, 0});
}
Pose GroundPunch() {
  Pose p = Trunk(Kneel(), {45, 0, 0}, {10, 0, 0}, {-30, 0, 0});
  return ArmR(p, {-82, 0, -5}, 0);
}
Pose GroundPunchWindUp() {
  Pose p = Trunk(Kneel(), {18, 0, 0}, {4, 0, 0}, {-10, 0, 0});
  return ArmR(p, {-170, 0, -10}, -70);
}

Pose Stomp() {
  Pose p = Trunk(Guard().At(0.8f), {25, 0, 0}, {6, 0, 0}, {-20, 0, 0});
  p = ArmL(p, {-30, 0, -30}, -60);
  p = ArmR(p, {-30, 0, 30}, -60);
  p = Legs(p, -10, 40, -40, 15);
  return p.Set(Skeleton::kFootR, {25, 0, 0});
}
Pose StompWindUp() {
  Pose p = Trunk(Guard().At(0.92f), {-5, 0, 0}, {}, {5, 0, 0});
  p = ArmL(p, {-40, 0, -35}, -70);
  p = ArmR(p, {-40, 0, 35}, -70);
  p = Legs(p, -5, 10, -85, 95);
  return p.Set(Skeleton::kFootR, {0, 0, 0});
}

struct Strike {
  Pose windUp;
  Pose blow;
};

Strike StrikeOf(Move move) {
  switch (move) {
    case Move::Jab:
      return {JabWindUp(), Jab()};
    case Move::Cross:
      return {CrossWindUp(), Cross()};
    case Move::Uppercut:
      return {UppercutWindUp(), Uppercut()};
    case Move::FrontKick:
      return {FrontKickWindUp(), FrontKick()};
    case Move::SideKick:
      return {SideKickWindUp(), SideKick()};
    case Move::HighKick:
      return {HighKickWindUp(), HighKick()};
    case Move::GroundPunch:
      return {GroundPunchWindUp(), GroundPunch()};
    case Move::GroundKick:
      return {StompWindUp(), Stomp()};
  }
  return {Guard(), Guard()};
}

const char* NameOf(Move move) {
  switch (move) {
    case Move::Jab:
      return "Jab";
    case Move::Cross:
      return "Cross";
    case Move::Uppercut:
      return "Uppercut";
    case Move::FrontKick:
      return "FrontKick";
    case Move::SideKick:
      return "SideKick";
    case Move::HighKick:
      return "HighKick";
    case Move::GroundPunch:
      return "GroundPunch";
    case Move::GroundKick:
      return "GroundKick";
  }
  return "Attack";
}

}  // namespace

Clip PlayerAnimations::Idle() {
  Pose in = Guard();
  Pose out = Trunk(Guard().At(0.87f), {9, 0, 0}, {5, 0, 0}, {-10, 0, 0});
  out = ArmL(out, {-54, 0, 15}, -105);
  return Make("Idle", 1.2f, true, {{0.0f, in}, {0.6f, out}, {1.2f, in}});
}

Clip PlayerAnimations::Walk() {
  Pose a = Legs(Guard().At(0.88f), -30, 20, 22, 25);
  Pose pass1 = Legs(Guard().At(0.92f), -5, 45, -5, 8);
  Pose b = Legs(Guard().At(0.88f), 22, 25, -30, 20);
  Pose pass2 = Legs(Guard().At(0.92f), -5, 8, -5, 45);
  return Make("Walk", 0.8f, true, {{0.0f, a}, {0.2f, pass1}, {0.4f, b}, {0.6f, pass2}, {0.8f, a}});
}

Clip PlayerAnimations::JumpUp() {
  Pose crouch = ArmR(ArmL(Crouch(0.72f), {30, 0, 10}, -30), {30, 0, -10}, -30);
  Pose reach =
      ArmR(ArmL(Legs(Trunk(Pose{}.At(0.98f), {-5, 0, 0}), 0, 5, 5, 5), {-160, 0, -10}, -10),
           {-160, 0, 10}, -10);
  Pose tuck =
      ArmR(ArmL(Legs(Pose{}.At(0.95f), -70, 100, -60, 100), {-70, 0, 15}, -90), {-70, 0, -15}, -90);
  return Make("JumpUp", 0.35f, false, {{0.0f, crouch}, {0.1f, reach}, {0.35f, tuck}});
}

Clip PlayerAnimations::Fall() {
  Pose tuck =
      ArmR(ArmL(Legs(Pose{}.At(0.95f), -70, 100, -60, 100), {-70, 0, 15}, -90), {-70, 0, -15}, -90);
  Pose reach =
      ArmR(ArmL(Legs(Trunk(Pose{}.At(0.92f), {10, 0, 0}), -25, 25, -5, 30), {-60, 0, -60}, -30),
           {-60, 0, 60}, -30);
  return Make("Fall", 0.4f, false, {{0.0f, tuck}, {0.3f, reach}});
}

Clip PlayerAnimations::Land() {
  return Make("Land", 0.2f, false, {{0.0f, Crouch(0.7f)}, {0.2f, Guard()}});
}

Clip PlayerAnimations::Attack(Move move, float hitTime, float duration) {
  const Strike s = StrikeOf(move);
  const float windUp = hitTime * 0.55f;
  const float hold = hitTime + (duration - hitTime) * 0.3f;
  Clip clip = Make(NameOf(move), duration, false,
                   {{0.0f, Guard()},
                    {windUp, s.windUp},
                    {hitTime, s.blow},
                    {hold, s.blow},
                    {duration, Guard()}});
  clip->Event(windUp, "PlaySFX", std::string("Whoosh"));
  clip->Event(hitTime, "Check4Hit");
  return clip;
}

// Hits are made by the combat's jump-kick routine every frame of the kick, so
// the clip carries no Check4Hit of its own (it would hit a second time).
Clip PlayerAnimations::JumpKick(float hitTime) {
  Pose tuck =
      ArmR(ArmL(Legs(Pose{}.At(0.98f), -75, 110, -60, 110), {-70, 0, 15}, -90), {-70, 0, -15}, -90);
  Pose kick = Trunk(Pose{}.At(1.0f), {-25, 0, 0}, {-5, 0, 0}, {15, 0, 0});
  kick = ArmL(kick, {-60, 0, 20}, -90);
  kick = ArmR(kick, {30, 0, 30}, -40);
  kick = Legs(kick, -92, 0, -10, 120);
  kick.Set(Skeleton::kFootL, {0, 0, 0});
  Clip clip = Make("JumpKick", 0.6f, false, {{0.0f, tuck}, {hitTime, kick}, {0.6f, kick}});
  clip->Event(0.0f, "PlaySFX", std::string("Whoosh"));
  return clip;
}

Clip PlayerAnimations::Defend() {
  Pose block = Trunk(Guard().At(0.84f), {15, 0, 0}, {5, 0, 0}, {18, 0, 0});
  block = ArmL(block, {-105, 0, 30}, -95);
  block = ArmR(block, {-100, 0, -30}, -100);
  block = Legs(block, -35, 45, 15, 30);
  return Make("Defend", 0.25f, false, {{0.0f, Guard()}, {0.08f, block}, {0.25f, block}});
}

Clip PlayerAnimations::Hit1() {
  Pose snap = Trunk(Guard().At(0.9f, -0.08f), {-25, 0, 0}, {-10, 0, 0}, {-30, 0, 0});
  snap = ArmL(snap, {-20, 0, -20}, -30);
  snap = ArmR(snap, {-10, 0, 20}, -30);
  snap = Legs(snap, -35, 20, 25, 25);
  return Make("Hit1", 0.4f, false, {{0.0f, Guard()}, {0.07f, snap}, {0.2f, snap}, {0.4f, Guard()}});
}

Clip PlayerAnimations::Hit2() {
  Pose fold = Trunk(Guard().At(0.82f, -0.1f), {35, 0, 0}, {15, 0, 0}, {10, 0, 0});
  fold = ArmL(fold, {-20, 0, 30}, -100);
  fold = ArmR(fold, {-20, 0, -30}, -100);
  fold = Legs(fold, -40, 60, 10, 50);
  return Make("Hit2", 0.4f, false,
              {{0.0f, Guard()}, {0.07f, fold}, {0.22f, fold}, {0.4f, Guard()}});
}

Clip PlayerAnimations::KnockDownUp() {
  return Make("KnockDownUp", 0.3f, false, {{0.0f, Guard()}, {0.1f, Flung()}, {0.3f, Flung()}});
}

Clip PlayerAnimations::KnockDownDown() {
  Pose falling = Trunk(Pose{}.At(0.6f), {-10, 0, 0});
  falling.Set(Skeleton::kPelvis, {-75, 0, 0});
  falling = ArmR(ArmL(falling, {-160, 0, -30}, -20), {-160, 0, 30}, -20);
  falling = Legs(falling, -30, 20, -20, 30);
  return Make("KnockDownDown", 0.3f, false, {{0.0f, Flung()}, {0.25f, falling}, {0.3f, falling}});
}

Clip PlayerAnimations::KnockDownEnd() {
  Pose bounce = Lying(0.3f, -78);
  bounce = Legs(bounce, -35, 20, -25, 15).Set(Skeleton::kHead, {15, 0, 0});
  Pose rest = Legs(Lying(), -15, 25, -5, 10);
  return Make("KnockDownEnd", 0.6f, false,
              {{0.0f, Lying()}, {0.12f, bounce}, {0.25f, Lying()}, {0.6f, rest}});
}

Clip PlayerAnimations::StandUp(float length) {
  Pose rest = Legs(Lying(), -15, 25, -5, 10);
  Pose sit = Trunk(Pose{}.At(0.3f), {50, 0, 0}, {10, 0, 0}, {-20, 0, 0});
  sit.Set(Skeleton::kPelvis, {-10, 0, 0});
  sit = ArmR(ArmL(sit, {25, 0, -10}, -10), {25, 0, 10}, -10);
  sit = Legs(sit, -80, 120, -70, 110);
  return Make(
      "StandUp", length, false,
      {{0.0f, rest}, {0.3f * length, sit}, {0.65f * length, Crouch(0.7f)}, {length, Guard()}});
}

Clip PlayerAnimations::Death() {
  Pose stagger = Trunk(Guard().At(0.9f, -0.08f), {-25, 0, 0}, {-10, 0, 0}, {-30, 0, 0});
  Pose buckle = Trunk(Pose{}.At(0.55f), {20, 0, 0}, {}, {15, 0, 0});
  buckle.Set(Skeleton::kPelvis, {-20, 0, 0});
  buckle = ArmR(ArmL(buckle, {-10, 0, -10}, -20), {-10, 0, 10}, -20);
  buckle = Legs(buckle, -70, 110, -60, 100);
  Pose still = Legs(Lying(), -5, 5, -10, 15).Set(Skeleton::kHead, {0, -30, 0});
  return Make("Death", 1.2f, false,
              {{0.0f, Guard()}, {0.15f, stagger}, {0.5f, buckle}, {0.9f, Lying()}, {1.2f, still}});
}

Clip PlayerAnimations::Pickup() {
  Pose reach = Trunk(Crouch(0.6f), {50, 0, 0}, {10, 0, 0}, {-30, 0, 0});
  reach = ArmR(reach, {-60, 0, 0}, -10);
  return Make("Pickup", 0.5f, false, {{0.0f, Guard()}, {0.2f, reach}, {0.5f, Guard()}});
}

Clip PlayerAnimations::Victory() {
  Pose up = Trunk(Pose{}.At(0.93f), {-10, 0, 0}, {}, {-15, 0, 0});
  up = ArmR(ArmL(up, {-170, 0, -25}, -10), {-170, 0, 25}, -10);
  up = Legs(up, -10, 10, 10, 10);
  Pose pump = ArmR(ArmL(up, {-165, 0, -30}, -70), {-165, 0, 30}, -70);
  return Make("Victory", 1.0f, true, {{0.0f, up}, {0.5f, pump}, {1.0f, up}});
}

}  // namespace game
