#include "game/content/PlayerAnimations.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "game/content/FighterPose.h"

namespace game {

namespace {

using eng::AnimationClip;
using eng::Skeleton;
using Clip = std::shared_ptr<AnimationClip>;
using Move = PlayerAnimations::Move;
using Pose = FighterPose;

// Side-on, lead (left) foot forward, fists by the chin, knees soft.
Pose Guard() {
  Pose p;
  p.Trunk({6, 0, 0}, {4, 0, 0}, {-8, 0, 0});
  p.ArmL({-50, 0, 15}, -105).ArmR({-40, 0, -15}, -115);
  return p.Legs(-25, 35, 18, 18);
}

Pose Crouch(float height) {
  return Guard().At(height).Trunk({22, 0, 0}, {6, 0, 0}, {-18, 0, 0}).Legs(-60, 90, -30, 80);
}

// Thrown back off the feet: trunk arched, arms flung up, legs swept ahead.
Pose Flung() {
  Pose p = Pose{}.At(0.95f).Turn({-20, 0, 0}).Trunk({-20, 0, 0}, {-8, 0, 0}, {-25, 0, 0});
  p.ArmL({-150, 0, -45}, -25).ArmR({-135, 0, 40}, -30);
  return p.Legs(-45, 35, -20, 50);
}

// Falling back-first toward the mat, legs still up.
Pose BackFirst() {
  Pose p = Pose{}.At(0.45f).Turn({-70, 0, 0}).Trunk({-5, 0, 0}, {}, {25, 0, 0});
  p.ArmL({-160, 0, -35}, -20).ArmR({-150, 0, 35}, -25);
  return p.Legs(-55, 40, -35, 55);
}

// Flat on the back, arms spread.
Pose Lying(float height = 0.14f, float tilt = -90) {
  Pose p = Pose{}.At(height).Turn({tilt, 0, 0});
  p.ArmL({-120, 0, -60}, -15).ArmR({-120, 0, 60}, -15);
  return p.Legs(-10, 10, -5, 5);
}

// Each blow is posed at its hit frame so that the fist or foot meets the
// opponent's body at the opponents' attack range (measured by the contact
// distance test): jab and cross to the face, the hook round to the jaw, the
// front kick into the belly, the side kick to the ribs, the round kick to
// the neck, the ground blows onto a body lying at the record's reach.
Pose Jab() {
  Pose p = Guard().At(0.87f, 0.17f).Trunk({8, 22, 0}, {3, 8, 0}, {-6, -18, 0});
  return p.ArmL({-116, 0, -2}, -10);
}
Pose JabWindUp() {
  return Guard().Trunk({6, -10, 0}, {4, 0, 0}, {-8, 8, 0}).ArmL({-42, 0, 15}, -128);
}

Pose Cross() {
  Pose p = Guard().At(0.86f, 0.12f).Turn({0, -18, 0});
  p.Trunk({10, -22, 0}, {4, -8, 0}, {-8, 14, 0}).ArmR({-116, 16, 12}, -8);
  return p.Legs(-30, 32, 30, 8);
}
Pose CrossWindUp() {
  return Guard().Trunk({6, 18, 0}, {4, 6, 0}, {-8, -15, 0}).ArmR({-15, 0, -10}, -135);
}

// Lead hook: the elbow up and out, the fist coming round to the jaw. The
// pelvis, trunk and right arm keep the keys the third blow has always had:
// a bat swings with this blow from the right hand, and where the fist holds
// it at the hit is where a bat that breaks on it falls apart.
Pose Hook() {
  Pose p = Guard().At(0.95f).Trunk({-12, 25, 0}, {-4, 10, 0}, {-22, -20, 0});
  return p.ArmL({-31, 47, -77}, -30).Legs(-15, 10, 15, 6);
}
Pose HookWindUp() {
  Pose p = Guard().At(0.78f).Trunk({25, -15, 0}, {8, 0, 0}, {-25, 10, 0});
  return p.ArmL({-20, 10, -70}, -95).Legs(-45, 65, 10, 50);
}

// The kicks keep the pelvis and trunk keys they have always had: the ball
// leaves the right hand from wherever the trunk holds it when a throw starts,
// and a throw may start in the middle of a kick. Only the legs and the lead
// arm are reshaped, so that the foot meets the body at the hit check.

// Push kick with the lead leg: knee up, the ball of the foot into the belly.
Pose FrontKick() {
  Pose p = Guard().At(0.92f, 0.1f).Trunk({-15, 0, 0}, {-4, 0, 0}, {10, 0, 0});
  p.ArmR({-20, 0, 10}, -110).ArmL({-30, 0, 25}, -100);
  return p.Legs(-95, 38, 6, 8).Set(Skeleton::kFootL, {20.5f, 0, 0});
}
Pose FrontKickWindUp() {
  return Guard().At(0.9f).Legs(-85, 105, 6, 10).Set(Skeleton::kFootL, {-10, 0, 0});
}

// The rear leg chambered and thrust out edge and heel first to the ribs, the
// trunk leaning away.
Pose SideKick() {
  Pose p = Guard().At(0.93f, 0.15f).Trunk({-25, -20, 0}, {-5, -10, 0}, {18, 25, 0});
  p.ArmL({-60, 0, 20}, -100).ArmR({25, 0, 40}, -60);
  p.Legs(-5, 10, -95, 28).Set(Skeleton::kThighR, {-95, 8, -4});
  return p.Set(Skeleton::kFootR, {-32.5f, 0, -58});
}
Pose SideKickWindUp() {
  Pose p = Guard().At(0.9f).Trunk({-5, -20, 0}, {0, -5, 0}, {-8, 20, 0});
  p.Legs(-5, 10, -75, 110).Set(Skeleton::kThighR, {-75, 20, -20});
  return p.Set(Skeleton::kFootR, {-20, 0, -40});
}

// The rear leg swung high and round, shin and instep to the neck, the arms
// thrown out for balance.
Pose RoundKick() {
  Pose p = Guard().At(0.95f, 0.1f).Trunk({-35, -30, 0}, {-10, -10, 0}, {28, 30, 0});
  p.ArmL({20, 0, -30}, -30).ArmR({30, 0, 50}, -20);
  p.Legs(0, 5, -136, 48).Set(Skeleton::kThighR, {-136, 0, 4.5f});
  return p.Set(Skeleton::kFootR, {32, 0, 0});
}
Pose RoundKickWindUp() {
  Pose p = Guard().At(0.86f).Trunk({20, 25, 0}, {5, 10, 0}, {-20, -20, 0});
  p.ArmL({-100, 0, 10}, -40);
  return p.Legs(-30, 35, 35, 70).Set(Skeleton::kThighR, {-60, 0, 30});
}

// Down on one knee beside the body, rear shin along the mat.
Pose Kneel(float ahead) {
  return Guard().At(0.5f, ahead).Legs(-95, 95, -10, 100).Set(Skeleton::kFootR, {-30, 0, 0});
}
Pose GroundPunch() {
  Pose p = Kneel(0.4f).Trunk({70, 0, 0}, {10, 0, 0}, {-30, 0, 0});
  return p.ArmR({-90, 0, -13}, -4).ArmL({-40, 0, 30}, -100);
}
Pose GroundPunchWindUp() {
  return Kneel(0.25f).Trunk({25, 0, 0}, {4, 0, 0}, {-10, 0, 0}).ArmR({-170, 0, -10}, -70);
}

// A stomp: the rear knee lifted high, the heel driven down onto the body.
Pose Stomp() {
  Pose p = Guard().At(0.82f, 0.2f).Trunk({10, 0, 0}, {6, 0, 0}, {-20, 0, 0});
  p.ArmL({-30, 0, -30}, -60).ArmR({-30, 0, 30}, -60);
  return p.Legs(-10, 30, -59, 4.5f).Set(Skeleton::kFootR, {10, 0, 0});
}
Pose StompWindUp() {
  Pose p = Guard().At(0.92f, 0.05f).Trunk({-5, 0, 0}, {}, {5, 0, 0});
  p.ArmL({-40, 0, -35}, -70).ArmR({-40, 0, 35}, -70);
  return p.Legs(-5, 10, -95, 100).Set(Skeleton::kFootR, {0, 0, 0});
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
    case Move::Hook:
      return {HookWindUp(), Hook()};
    case Move::FrontKick:
      return {FrontKickWindUp(), FrontKick()};
    case Move::SideKick:
      return {SideKickWindUp(), SideKick()};
    case Move::RoundKick:
      return {RoundKickWindUp(), RoundKick()};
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
    case Move::Hook:
      return "Hook";
    case Move::FrontKick:
      return "FrontKick";
    case Move::SideKick:
      return "SideKick";
    case Move::RoundKick:
      return "RoundKick";
    case Move::GroundPunch:
      return "GroundPunch";
    case Move::GroundKick:
      return "GroundKick";
  }
  return "Attack";
}

}  // namespace

// Breathing in the guard, and between the breaths the weight rocking onto the
// front foot and back. The trunk and the pelvis keep the keys they have always
// had: the ball leaves the right hand wherever the guard holds it when the
// throw starts, so they are part of the throw's aim. The weight shift is in
// the legs, the head and the lead arm only.
Clip PlayerAnimations::Idle() {
  Pose in = Guard();
  Pose out = Guard().At(0.87f).Trunk({9, 0, 0}, {5, 0, 0}, {-10, 0, 0});
  out.ArmL({-54, 0, 15}, -105);
  Clip clip = Pose::Make("Idle", 1.2f, true, {{0.0f, in}, {0.6f, out}, {1.2f, in}});
  Pose forward = Guard().Legs(-19, 40, 24, 12).Set(Skeleton::kHead, {-5, 3, 0});
  forward.ArmL({-50, 0, 13}, -100);
  Pose back = Guard().Legs(-30, 32, 12, 26).Set(Skeleton::kHead, {-10, -3, 0});
  back.ArmL({-55, 0, 16}, -108);
  const std::initializer_list<std::string_view> shifting = {
      Skeleton::kThighL, Skeleton::kShinL, Skeleton::kFootL, Skeleton::kThighR,
      Skeleton::kShinR,  Skeleton::kFootR, Skeleton::kHead,  Skeleton::kUpperArmL,
      Skeleton::kLowerArmL};
  forward.KeyInto(*clip, 0.3f, shifting);
  back.KeyInto(*clip, 0.9f, shifting);
  return clip;
}

// Contact, passing, contact, passing.
Clip PlayerAnimations::Walk() {
  Pose a = Guard().At(0.88f).Legs(-30, 20, 22, 25);
  Pose pass1 = Guard().At(0.92f).Legs(-5, 45, -5, 8);
  Pose b = Guard().At(0.88f).Legs(22, 25, -30, 20);
  Pose pass2 = Guard().At(0.92f).Legs(-5, 8, -5, 45);
  return Pose::Make("Walk", 0.8f, true,
                    {{0.0f, a}, {0.2f, pass1}, {0.4f, b}, {0.6f, pass2}, {0.8f, a}});
}

namespace {
Pose Tuck() {
  return Pose{}.At(0.95f).Legs(-70, 100, -60, 100).ArmL({-70, 0, 15}, -90).ArmR({-70, 0, -15}, -90);
}
}  // namespace

Clip PlayerAnimations::JumpUp() {
  Pose crouch = Crouch(0.72f).ArmL({30, 0, 10}, -30).ArmR({30, 0, -10}, -30);
  Pose reach = Pose{}.At(0.98f).Trunk({-5, 0, 0}).Legs(0, 5, 5, 5);
  reach.ArmL({-160, 0, -10}, -10).ArmR({-160, 0, 10}, -10);
  return Pose::Make("JumpUp", 0.35f, false, {{0.0f, crouch}, {0.1f, reach}, {0.35f, Tuck()}});
}

Clip PlayerAnimations::Fall() {
  Pose reach = Pose{}.At(0.92f).Trunk({10, 0, 0}).Legs(-25, 25, -5, 30);
  reach.ArmL({-60, 0, -60}, -30).ArmR({-60, 0, 60}, -30);
  return Pose::Make("Fall", 0.4f, false, {{0.0f, Tuck()}, {0.3f, reach}});
}

Clip PlayerAnimations::Land() {
  return Pose::Make("Land", 0.2f, false, {{0.0f, Crouch(0.7f)}, {0.2f, Guard()}});
}

Clip PlayerAnimations::Attack(Move move, float hitTime, float duration) {
  const Strike s = StrikeOf(move);
  const float windUp = hitTime * 0.55f;
  const float hold = hitTime + (duration - hitTime) * 0.3f;
  Clip clip = Pose::Make(NameOf(move), duration, false,
                         {{0.0f, Guard()},
                          {windUp, s.windUp},
                          {hitTime, s.blow},
                          {hold, s.blow},
                          {duration, Guard()}});
  clip->Event(windUp, "PlaySFX", std::string("Whoosh"));
  clip->Event(hitTime, "Check4Hit");
  return clip;
}

// A flying front kick: tucked off the jump, the lead leg shot out at the
// chest. Hits are made by the combat's jump-kick routine every frame of the
// kick, so the clip carries no Check4Hit of its own (it would hit a second time).
Clip PlayerAnimations::JumpKick(float hitTime) {
  Pose tuck = Pose{}.At(0.98f).Legs(-75, 110, -60, 110);
  tuck.ArmL({-70, 0, 15}, -90).ArmR({-70, 0, -15}, -90);
  Pose kick = Pose{}.At(1.0f, 0.25f).Trunk({-25, 0, 0}, {-5, 0, 0}, {15, 0, 0});
  kick.ArmL({-60, 0, 20}, -90).ArmR({30, 0, 30}, -40);
  kick.Legs(-84, -5.5f, -10, 120).Set(Skeleton::kFootL, {0, 0, 0});
  Clip clip = Pose::Make("JumpKick", 0.6f, false, {{0.0f, tuck}, {hitTime, kick}, {0.6f, kick}});
  clip->Event(0.0f, "PlaySFX", std::string("Whoosh"));
  return clip;
}

// Forearms up before the face, chin tucked, weight sat down on both feet.
Clip PlayerAnimations::Defend() {
  Pose block = Guard().At(0.84f).Trunk({15, 0, 0}, {5, 0, 0}, {18, 0, 0});
  block.ArmL({-105, 0, 30}, -95).ArmR({-100, 0, -30}, -100).Legs(-35, 45, 15, 30);
  return Pose::Make("Defend", 0.25f, false, {{0.0f, Guard()}, {0.08f, block}, {0.25f, block}});
}

// Two reactions the combat picks between; the figure's flinch (HitFlinch)
// bends either toward the height and side the blow landed on.
Clip PlayerAnimations::Hit1() {
  Pose snap = Guard().At(0.9f, -0.08f).Trunk({-25, 0, 0}, {-10, 0, 0}, {-30, 0, 0});
  snap.ArmL({-20, 0, -20}, -30).ArmR({-10, 0, 20}, -30).Legs(-35, 20, 25, 25);
  return Pose::Make("Hit1", 0.4f, false,
                    {{0.0f, Guard()}, {0.07f, snap}, {0.2f, snap}, {0.4f, Guard()}});
}

Clip PlayerAnimations::Hit2() {
  Pose fold = Guard().At(0.82f, -0.1f).Trunk({35, 0, 0}, {15, 0, 0}, {10, 0, 0});
  fold.ArmL({-20, 0, 30}, -100).ArmR({-20, 0, -30}, -100).Legs(-40, 60, 10, 50);
  return Pose::Make("Hit2", 0.4f, false,
                    {{0.0f, Guard()}, {0.07f, fold}, {0.22f, fold}, {0.4f, Guard()}});
}

// The knock-down in four clips the combat's sequence moves on: thrown back
// while the body rises, turning back-first as it falls, the landing with one
// bounce and the settle, then the stand-up. Each starts where the one before
// leaves the body, so nothing drops in one frame.
Clip PlayerAnimations::KnockDownUp() {
  Pose jolt = Guard().At(0.9f, -0.05f).Trunk({-30, 0, 0}, {-10, 0, 0}, {-35, 0, 0});
  jolt.ArmL({-60, 0, -40}, -40).ArmR({-60, 0, 40}, -40);
  return Pose::Make("KnockDownUp", 0.45f, false,
                    {{0.0f, Guard()}, {0.06f, jolt}, {0.2f, Flung()}, {0.45f, Flung().Mix(BackFirst(), 0.25f)}});
}

Clip PlayerAnimations::KnockDownDown() {
  const Pose from = Flung().Mix(BackFirst(), 0.25f);
  return Pose::Make("KnockDownDown", 0.5f, false,
                    {{0.0f, from}, {0.25f, from.Mix(BackFirst(), 0.6f)}, {0.5f, BackFirst()}});
}

Clip PlayerAnimations::KnockDownEnd() {
  Pose impact = Lying(0.2f, -82).Legs(-45, 30, -30, 40);
  impact.Trunk({-5, 0, 0}, {}, {20, 0, 0});
  Pose bounce = Lying(0.36f, -68).Legs(-40, 25, -30, 20);
  bounce.Trunk({5, 0, 0}, {5, 0, 0}, {25, 0, 0}).ArmL({-140, 0, -45}, -25).ArmR({-135, 0, 45}, -25);
  Pose down = Lying(0.15f, -89).Legs(-20, 20, -10, 15);
  Pose rest = Lying().Legs(-15, 25, -5, 10);
  return Pose::Make("KnockDownEnd", 0.7f, false,
                    {{0.0f, BackFirst().Mix(impact, 0.5f)},
                     {0.06f, impact},
                     {0.16f, bounce},
                     {0.3f, down},
                     {0.42f, Lying(0.14f, -88)},
                     {0.7f, rest}});
}

Clip PlayerAnimations::StandUp(float length) {
  Pose rest = Lying().Legs(-15, 25, -5, 10);
  Pose sit = Pose{}.At(0.3f).Turn({-10, 0, 0}).Trunk({50, 0, 0}, {10, 0, 0}, {-20, 0, 0});
  sit.ArmL({25, 0, -10}, -10).ArmR({25, 0, 10}, -10).Legs(-80, 120, -70, 110);
  return Pose::Make(
      "StandUp", length, false,
      {{0.0f, rest}, {0.3f * length, sit}, {0.65f * length, Crouch(0.7f)}, {length, Guard()}});
}

Clip PlayerAnimations::Death() {
  Pose stagger = Guard().At(0.9f, -0.08f).Trunk({-25, 0, 0}, {-10, 0, 0}, {-30, 0, 0});
  Pose buckle = Pose{}.At(0.55f).Turn({-20, 0, 0}).Trunk({20, 0, 0}, {}, {15, 0, 0});
  buckle.ArmL({-10, 0, -10}, -20).ArmR({-10, 0, 10}, -20).Legs(-70, 110, -60, 100);
  Pose still = Lying().Legs(-5, 5, -10, 15).Set(Skeleton::kHead, {0, -30, 0});
  return Pose::Make("Death", 1.2f, false,
                    {{0.0f, Guard()}, {0.15f, stagger}, {0.5f, buckle}, {0.9f, Lying()}, {1.2f, still}});
}

Clip PlayerAnimations::Pickup() {
  Pose reach = Crouch(0.6f).Trunk({50, 0, 0}, {10, 0, 0}, {-30, 0, 0}).ArmR({-60, 0, 0}, -10);
  return Pose::Make("Pickup", 0.5f, false, {{0.0f, Guard()}, {0.2f, reach}, {0.5f, Guard()}});
}

Clip PlayerAnimations::Victory() {
  Pose up = Pose{}.At(0.93f).Trunk({-10, 0, 0}, {}, {-15, 0, 0});
  up.ArmL({-170, 0, -25}, -10).ArmR({-170, 0, 25}, -10).Legs(-10, 10, 10, 10);
  Pose pump = up;
  pump.ArmL({-165, 0, -30}, -70).ArmR({-165, 0, 30}, -70);
  return Pose::Make("Victory", 1.0f, true, {{0.0f, up}, {0.5f, pump}, {1.0f, up}});
}

}  // namespace game
