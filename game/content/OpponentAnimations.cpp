#include "game/content/OpponentAnimations.h"

#include "engine/animation/Skeleton.h"
#include "game/content/FighterPose.h"

namespace game {

namespace {

using eng::AnimationClip;
using eng::Skeleton;
using Clip = std::shared_ptr<AnimationClip>;
using Move = OpponentAnimations::Move;
using Pose = FighterPose;

constexpr float kSplay = 5.0f;

// A brawler's guard: lower and wider than the player's, fists by the chin.
// `breath` fills the chest and lifts the fists; `shift` rocks the weight onto
// the front foot (1) or the back foot (-1).
Pose Guard(float breath = 0.0f, float shift = 0.0f) {
  Pose p = Pose{}.At(0.86f - 0.02f * breath, 0.02f * shift);
  p.Trunk({10 + 3 * breath - 2 * shift, 2 * shift, 0}, {}, {-2 * breath, -2 * shift, 0});
  p.ArmL({-45 - 4 * breath, 0, 25}, -105).ArmR({-35 - 4 * breath, 0, -25}, -110);
  return p.Legs(-25 + 4 * shift, 35 + 2 * breath, 8 + 4 * shift, 20 - 4 * shift, kSplay);
}

Pose Lying(float height = 0.14f, float tilt = -90) {
  Pose p = Pose{}.At(height).Turn({tilt, 0, 0});
  p.ArmL({-130, 0, -50}, -15).ArmR({-110, 0, 60}, -20);
  return p.Legs(-10, 15, -20, 25, kSplay);
}

// Thrown back off the feet: trunk arched, arms flung up, legs swept ahead.
Pose Flung() {
  Pose p = Pose{}.At(0.95f, -0.1f).Turn({-25, 0, 0}).Trunk({-25, 0, 0}, {}, {-30, 0, 0});
  p.ArmL({-150, 0, -40}, -20).ArmR({-140, 0, 40}, -20);
  return p.Legs(-45, 35, -15, 40, kSplay);
}

// Falling back-first toward the mat, legs still up.
Pose BackFirst() {
  Pose p = Pose{}.At(0.45f).Turn({-70, 0, 0}).Trunk({-5, 0, 0}, {}, {25, 0, 0});
  p.ArmL({-160, 0, -35}, -20).ArmR({-150, 0, 35}, -25);
  return p.Legs(-55, 40, -35, 55, kSplay);
}

// The hit clips' own recoil, which the figure's flinch (HitFlinch) then bends
// toward the height and side the blow landed on.
Pose Recoil(float side) {
  Pose p = Guard().At(0.84f, -0.12f).Trunk({-20, 15 * side, 0}, {}, {-25, 20 * side, 0});
  return p.ArmL({-20, 0, 35}, -70).ArmR({-15, 0, -35}, -60);
}

// Posed at the hit frame to meet the player's body at the attack range (the
// contact distance test measures it): the jab and the hook to the head, the
// rear-leg front kick into the belly.
Pose WindUp(Move move) {
  switch (move) {
    case Move::Punch:
      return Guard().Trunk({5, -15, 0}).ArmL({-30, 0, 20}, -125);
    case Move::Hook:
      return Guard().Turn({0, -10, 0}).Trunk({8, -25, 0}).ArmR({-20, -30, 80}, -100);
    case Move::Kick:
      return Guard().At(0.88f).Trunk({-5, 0, 0}).Legs(-20, 30, -70, 110, kSplay);
  }
  return Guard();
}

Pose Strike(Move move) {
  switch (move) {
    case Move::Punch:
      return Guard().At(0.86f, 0.25f).Trunk({12, 24, 0}, {4, 8, 0}, {-8, -18, 0}).ArmL(
          {-120, -8, 6}, -20);
    case Move::Hook: {
      Pose p = Guard().At(0.85f, 0.2f).Turn({0, 10, 0});
      p.Trunk({8, -10, 0}, {3, 8, 0}, {-8, -10, 0}).ArmR({-40, -96.5f, 95}, -56.5f);
      return p.Legs(-30, 32, 28, 10, kSplay);
    }
    case Move::Kick: {
      Pose p = Guard().At(0.9f, -0.13f).Trunk({-15, 0, 0}, {-5, 0, 0}, {12, 0, 0});
      p.ArmL({-45, 0, 25}, -105).ArmR({-20, 0, -30}, -90);
      return p.Legs(-10, 15, -100, 18.5f, kSplay).Set(Skeleton::kFootR, {5, 0, 0});
    }
  }
  return Guard();
}

}  // namespace

// Breathing, the weight rocking forward and back between breaths.
Clip OpponentAnimations::Idle() {
  return Pose::Make("Idle", 2.6f, true,
                    {{0.0f, Guard()},
                     {0.65f, Guard(1, 0.5f)},
                     {1.3f, Guard(0, 1)},
                     {1.95f, Guard(1, -0.8f)},
                     {2.6f, Guard()}});
}

Clip OpponentAnimations::Walk() {
  Pose a = Guard().At(0.88f).Legs(-35, 25, 15, 20, kSplay);
  Pose b = Guard().At(0.88f).Legs(10, 20, -30, 30, kSplay);
  return Pose::Make("Walk", 0.7f, true, {{0.0f, a}, {0.35f, b}, {0.7f, a}});
}

Clip OpponentAnimations::WalkBack() {
  Pose a = Guard().At(0.87f).Legs(-15, 30, 20, 15, kSplay);
  Pose b = Guard().At(0.87f).Legs(-30, 40, 0, 25, kSplay);
  return Pose::Make("WalkBack", 0.8f, true, {{0.0f, a}, {0.4f, b}, {0.8f, a}});
}

// Wind-up, the blow at its hit frame, a held follow-through, back to guard.
Clip OpponentAnimations::Attack(Move move, float hitTime, float duration) {
  const char* names[] = {"Punch", "Hook", "Kick"};
  const float hold = hitTime + 0.4f * (duration - hitTime);
  auto clip = Pose::Make(names[static_cast<int>(move)], duration, false,
                         {{0.0f, Guard()},
                          {0.55f * hitTime, WindUp(move)},
                          {hitTime, Strike(move)},
                          {hold, Strike(move)},
                          {duration, Guard()}});
  clip->Event(hitTime, "Check4Hit");
  return clip;
}

Clip OpponentAnimations::Hit1() {
  return Pose::Make("Hit1", 0.4f, false, {{0.0f, Guard()}, {0.08f, Recoil(1)}, {0.4f, Guard()}});
}

Clip OpponentAnimations::Hit2() {
  return Pose::Make("Hit2", 0.4f, false, {{0.0f, Guard()}, {0.08f, Recoil(-1)}, {0.4f, Guard()}});
}

Clip OpponentAnimations::Defend() {
  Pose block = Guard().At(0.82f, -0.05f).Trunk({20, 0, 0}, {}, {20, 0, 0});
  block.ArmL({-100, 0, 10}, -120).ArmR({-100, 0, -10}, -120);
  return Pose::Make("Defend", 0.45f, false,
                    {{0.0f, Guard()}, {0.06f, block}, {0.35f, block}, {0.45f, Guard()}});
}

// The knock-down in four clips the body's sequence moves on: thrown back while
// rising, turning back-first as it falls, the landing with one bounce and the
// settle, then the stand-up. Each starts where the one before leaves the body.
Clip OpponentAnimations::KnockDownUp() {
  return Pose::Make("KnockDownUp", 0.45f, false,
                    {{0.0f, Recoil(1)}, {0.2f, Flung()}, {0.45f, Flung().Mix(BackFirst(), 0.25f)}});
}

Clip OpponentAnimations::KnockDownDown() {
  const Pose from = Flung().Mix(BackFirst(), 0.25f);
  return Pose::Make("KnockDownDown", 0.5f, false,
                    {{0.0f, from}, {0.25f, from.Mix(BackFirst(), 0.6f)}, {0.5f, BackFirst()}});
}

Clip OpponentAnimations::KnockDownEnd() {
  Pose impact = Lying(0.2f, -82).Legs(-45, 30, -30, 40, kSplay);
  impact.Trunk({-5, 0, 0}, {}, {20, 0, 0});
  Pose bounce = Lying(0.36f, -68).Legs(-40, 25, -25, 20, kSplay);
  bounce.Trunk({5, 0, 0}, {5, 0, 0}, {25, 0, 0});
  Pose down = Lying(0.15f, -89).Legs(-20, 20, -25, 30, kSplay);
  return Pose::Make("KnockDownEnd", 0.7f, false,
                    {{0.0f, BackFirst().Mix(impact, 0.5f)},
                     {0.06f, impact},
                     {0.16f, bounce},
                     {0.3f, down},
                     {0.42f, Lying(0.14f, -88)},
                     {0.7f, Lying()}});
}

Clip OpponentAnimations::StandUp(float length) {
  Pose sit = Pose{}.At(0.3f).Turn({-10, 0, 0}).Trunk({50, 0, 0}, {}, {-20, 0, 0});
  sit.ArmL({25, 0, -10}, -10).ArmR({25, 0, 10}, -10).Legs(-80, 120, -70, 110, kSplay);
  Pose crouch = Guard().At(0.65f).Trunk({30, 0, 0}).Legs(-60, 90, -40, 80, kSplay);
  return Pose::Make(
      "StandUp", length, false,
      {{0.0f, Lying()}, {0.3f * length, sit}, {0.65f * length, crouch}, {length, Guard()}});
}

// Struck while down: the body jolts off the mat and settles.
Clip OpponentAnimations::GroundHit() {
  Pose jolt = Lying(0.22f, -80).Legs(-45, 60, -35, 50, kSplay).Set(Skeleton::kHead, {25, 0, 0});
  return Pose::Make("GroundHit", 0.5f, false, {{0.0f, Lying()}, {0.08f, jolt}, {0.5f, Lying()}});
}

Clip OpponentAnimations::Death() {
  Pose stagger = Guard().At(0.88f, -0.1f).Trunk({-25, 0, 0}, {}, {-30, 0, 0});
  Pose buckle = Pose{}.At(0.55f).Turn({-20, 0, 0}).Trunk({20, 0, 0}, {}, {15, 0, 0});
  buckle.ArmL({-10, 0, -10}, -20).ArmR({-10, 0, 10}, -20).Legs(-70, 110, -60, 100, kSplay);
  return Pose::Make(
      "Death", 1.2f, false,
      {{0.0f, Guard()}, {0.15f, stagger}, {0.5f, buckle}, {0.9f, Lying()}, {1.2f, Lying()}});
}

}  // namespace game
