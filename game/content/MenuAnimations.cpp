/*
 * Builds the looping clips of the menu fighters from hand-set bone angles and joins them into two
 * state machines. Each clip function loops over a few key times and writes the whole pose at each
 * of them; the first and last keys are equal, so the loop closes without a jump. MenuWalker
 * switches between two clips on a single bool, while Showcase lets two showcase poses break in
 * from any state and then settle into a guard. Callers steer both only through the bool
 * parameters, whose names come from shared constants.
 */
#include "game/content/MenuAnimations.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Skeleton.h"
#include "game/frontend/MainMenuPlayerController.h"

namespace game {

namespace {

using eng::AnimationClip;
using eng::Skeleton;
using Clip = std::shared_ptr<AnimationClip>;

// Arms loose, a slow sway: s runs 0..1..0 over the loop.
Clip Idle() {
  auto clip = std::make_shared<AnimationClip>("MenuIdle", 1.6f, true);
  // Only the middle key differs: there s is 1, the upper arms open from 12 to 15 degrees and the
  // pelvis sinks from 0.9 to 0.885. Comparing floats with == works because t holds the very
  // literal it is tested against.
  for (float t : {0.0f, 0.8f, 1.6f}) {
    const float s = t == 0.8f ? 1.0f : 0.0f;
    clip->RotationEuler(Skeleton::kUpperArmL, t, {-10, 0, 12 + 3 * s})
        .RotationEuler(Skeleton::kLowerArmL, t, {-30, 0, 0})
        .RotationEuler(Skeleton::kUpperArmR, t, {-10, 0, -12 - 3 * s})
        .RotationEuler(Skeleton::kLowerArmR, t, {-30, 0, 0})
        .RotationEuler(Skeleton::kChest, t, {2 * s, 0, 0})
        .RotationEuler(Skeleton::kThighL, t, {0, 0, 6})
        .RotationEuler(Skeleton::kThighR, t, {0, 0, -6})
        .Position(Skeleton::kPelvis, t, {0, 0.9f - 0.015f * s, 0});
  }
  return clip;
}

// One loop lasts 0.9 seconds. At t = 0.225 the phase is 0.25 and swing is 1: the left thigh turns
// to -28 and the right to 28, the arms go against them with 24 and -24, the right shin bends to 35
// while the left stays at 8, and the pelvis drops from 0.93 to 0.9.
Clip Walk() {
  auto clip = std::make_shared<AnimationClip>("MenuWalk", 0.9f, true);
  for (float t : {0.0f, 0.225f, 0.45f, 0.675f, 0.9f}) {
    const float phase = t / 0.9f;  // 0, .25, .5, .75, 1
    // Phases 0 and 1 both give swing 0 and bob 0.03, so the last key repeats the first. Changing
    // the clip's length means changing the key times and the divisor above together.
    const float swing = phase == 0.25f ? 1.0f : (phase == 0.75f ? -1.0f : 0.0f);
    const float bob = (phase == 0.25f || phase == 0.75f) ? 0.0f : 0.03f;
    clip->RotationEuler(Skeleton::kThighL, t, {-28 * swing, 0, 4})
        .RotationEuler(Skeleton::kShinL, t, {swing < 0 ? 35.0f : 8.0f, 0, 0})
        .RotationEuler(Skeleton::kThighR, t, {28 * swing, 0, -4})
        .RotationEuler(Skeleton::kShinR, t, {swing > 0 ? 35.0f : 8.0f, 0, 0})
        .RotationEuler(Skeleton::kUpperArmL, t, {24 * swing, 0, 14})
        .RotationEuler(Skeleton::kLowerArmL, t, {-40, 0, 0})
        .RotationEuler(Skeleton::kUpperArmR, t, {-24 * swing, 0, -14})
        .RotationEuler(Skeleton::kLowerArmR, t, {-40, 0, 0})
        .RotationEuler(Skeleton::kChest, t, {4, 6 * swing, 0})
        .Position(Skeleton::kPelvis, t, {0, 0.9f + bob, 0});
  }
  return clip;
}

// A fist to the roof, the other on the hip.
Clip RaisedFist() {
  auto clip = std::make_shared<AnimationClip>("MenuPose", 1.0f, true);
  for (float t : {0.0f, 0.5f, 1.0f}) {
    // The weight s is 1 at the middle key alone, so the raised arm pumps from -170 to -178 degrees
    // and back once a second while the other bones hold still.
    const float s = t == 0.5f ? 1.0f : 0.0f;
    clip->RotationEuler(Skeleton::kUpperArmR, t, {-170 - 8 * s, 0, -10})
        .RotationEuler(Skeleton::kLowerArmR, t, {-15, 0, 0})
        .RotationEuler(Skeleton::kUpperArmL, t, {10, 0, 40})
        .RotationEuler(Skeleton::kLowerArmL, t, {-110, 0, 0})
        .RotationEuler(Skeleton::kChest, t, {-8, 0, 0})
        .RotationEuler(Skeleton::kHead, t, {-15, 0, 0})
        .RotationEuler(Skeleton::kThighL, t, {0, 0, 12})
        .RotationEuler(Skeleton::kThighR, t, {0, 0, -12})
        .Position(Skeleton::kPelvis, t, {0, 0.9f, 0});
  }
  return clip;
}

// Both arms up and bent, chest out.
Clip Flex() {
  auto clip = std::make_shared<AnimationClip>("ShopFlex", 1.0f, true);
  for (float t : {0.0f, 0.5f, 1.0f}) {
    const float s = t == 0.5f ? 1.0f : 0.0f;
    // Left and right mirror each other through the sign of the z angle: the upper arms go from 95
    // to 100 degrees and from -95 to -100. Edit both sides together to keep the pose even.
    clip->RotationEuler(Skeleton::kUpperArmL, t, {0, 0, 95 + 5 * s})
        .RotationEuler(Skeleton::kLowerArmL, t, {-100 - 10 * s, 0, 0})
        .RotationEuler(Skeleton::kUpperArmR, t, {0, 0, -95 - 5 * s})
        .RotationEuler(Skeleton::kLowerArmR, t, {-100 - 10 * s, 0, 0})
        .RotationEuler(Skeleton::kChest, t, {-6 - 3 * s, 0, 0})
        .RotationEuler(Skeleton::kThighL, t, {0, 0, 14})
        .RotationEuler(Skeleton::kThighR, t, {0, 0, -14})
        .Position(Skeleton::kPelvis, t, {0, 0.88f, 0});
  }
  return clip;
}

// A beckoning hand and a lean.
Clip Taunt() {
  auto clip = std::make_shared<AnimationClip>("ShopTaunt", 0.8f, true);
  for (float t : {0.0f, 0.4f, 0.8f}) {
    const float s = t == 0.4f ? 1.0f : 0.0f;
    // The beckoning is all in the right forearm, which bends from -30 to -90 degrees and back. The
    // other bones get the same value at each key, which holds them in place for the whole loop.
    clip->RotationEuler(Skeleton::kUpperArmR, t, {-80, 0, -10})
        .RotationEuler(Skeleton::kLowerArmR, t, {-30 - 60 * s, 0, 0})
        .RotationEuler(Skeleton::kUpperArmL, t, {-40, 0, 20})
        .RotationEuler(Skeleton::kLowerArmL, t, {-100, 0, 0})
        .RotationEuler(Skeleton::kChest, t, {10, 10, 0})
        .RotationEuler(Skeleton::kThighL, t, {-25, 0, 8})
        .RotationEuler(Skeleton::kShinL, t, {30, 0, 0})
        .Position(Skeleton::kPelvis, t, {0, 0.86f, 0});
  }
  return clip;
}

// Both fists up with a slow breath: at the middle key the arms rise by 5 degrees, the chest leans
// from 6 to 9 and the pelvis sinks from 0.9 to 0.88. The arms differ on purpose in angle, -40 left
// and -55 right, so the stance is not symmetrical.
Clip Guard() {
  auto clip = std::make_shared<AnimationClip>("ShopGuard", 1.2f, true);
  for (float t : {0.0f, 0.6f, 1.2f}) {
    const float s = t == 0.6f ? 1.0f : 0.0f;
    clip->RotationEuler(Skeleton::kUpperArmL, t, {-40 - 5 * s, 0, 20})
        .RotationEuler(Skeleton::kLowerArmL, t, {-100, 0, 0})
        .RotationEuler(Skeleton::kUpperArmR, t, {-55 - 5 * s, 0, -20})
        .RotationEuler(Skeleton::kLowerArmR, t, {-95, 0, 0})
        .RotationEuler(Skeleton::kThighL, t, {-20, 0, 8})
        .RotationEuler(Skeleton::kShinL, t, {25, 0, 0})
        .RotationEuler(Skeleton::kThighR, t, {-5, 0, -8})
        .RotationEuler(Skeleton::kShinR, t, {15, 0, 0})
        .RotationEuler(Skeleton::kChest, t, {6 + 3 * s, 0, 0})
        .Position(Skeleton::kPelvis, t, {0, 0.9f - 0.02f * s, 0});
  }
  return clip;
}

}  // namespace

std::shared_ptr<eng::AnimatorController> MenuAnimations::MenuWalker() {
  auto controller = std::make_shared<eng::AnimatorController>("MenuWalker");
  // The name is taken from the menu's player controller, so the code that sets the bool and the
  // transitions that read it cannot drift apart.
  const char* shoot = MainMenuPlayerController::kShootParameter;
  controller->AddBool(shoot);
  controller->AddState("Walk", Walk());
  controller->AddState("Pose", RaisedFist());
  // The two conditions are opposites, so the fighter holds the pose for as long as the bool is set
  // and walks again once it is cleared.
  controller->AddTransition("Walk", "Pose").If(shoot).Duration(0.15f);
  controller->AddTransition("Pose", "Walk").IfNot(shoot).Duration(0.2f);
  return controller;
}

// The usual course is Idle, then Flex or Taunt, then Guard. No transition leads back to Idle, so
// once a fighter has left it, it ends up in a showcase or in the guard.
std::shared_ptr<eng::AnimatorController> MenuAnimations::Showcase() {
  auto controller = std::make_shared<eng::AnimatorController>("Showcase");
  controller->AddBool(kShopGuard);
  controller->AddBool(kShopFlex);
  controller->AddBool(kShopTaunt);
  controller->AddState("Idle", Idle());
  controller->AddState("Flex", Flex());
  controller->AddState("Taunt", Taunt());
  controller->AddState("Guard", Guard());
  // A showcase can start from any state, the guard included. ToSelf(false) matters because the
  // bool stays set while the pose plays: without it the state could keep re-entering itself and
  // restart the clip.
  controller->AddAnyStateTransition("Flex").If(kShopFlex).ToSelf(false).Duration(0.2f);
  controller->AddAnyStateTransition("Taunt").If(kShopTaunt).ToSelf(false).Duration(0.2f);
  // Leaving a showcase takes both conditions: its own bool cleared and the guard bool set. With
  // flex cleared but guard unset, the fighter simply goes on flexing.
  controller->AddTransition("Flex", "Guard").IfNot(kShopFlex).If(kShopGuard).Duration(0.25f);
  controller->AddTransition("Taunt", "Guard").IfNot(kShopTaunt).If(kShopGuard).Duration(0.25f);
  controller->AddTransition("Idle", "Guard").If(kShopGuard).Duration(0.25f);
  return controller;
}

}  // namespace game
