/*
 * Makes the intro figures' animator controller from poses written in code. Each move is a function
 * that takes a length in seconds and returns a clip; small helpers inside it give the pose for a
 * parameter, and the keys are placed by phase. The controller holds a guard stance and one state
 * per move, entered and left through a bool of the same name. Poses start from one shared standing
 * height, so the moves blend from a common base.
 */
#include "game/content/IntroMoveAnimations.h"

#include <initializer_list>
#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Skeleton.h"
#include "game/content/FighterPose.h"

namespace game {

namespace {

using eng::AnimationClip;
using eng::Skeleton;
using Clip = std::shared_ptr<AnimationClip>;

// Seconds of cross-fade into and out of a move.
constexpr float kBlend = 0.2f;
constexpr float kPelvisY = 0.9f;

// A key at each phase (0 to 1) of the move's length; every key writes every
// joint, so no joint keeps a rotation from another move.
Clip Make(const char* name, float length,
          std::initializer_list<std::pair<float, FighterPose>> keys) {
  auto clip = std::make_shared<AnimationClip>(name, length, true);
  // Phases scale with the length, so a key at 0.25 of a 2 second move lands at 0.5 seconds and the
  // rhythm holds when the length is retuned.
  for (const auto& [phase, pose] : keys) pose.KeyInto(*clip, phase * length);
  return clip;
}

// The intro figures stand a little taller than the fighters' own clips.
FighterPose IntroPose() {
  return FighterPose{}.At(kPelvisY);
}

// The guard is also the base of the jump, the punches and the kick, so a change here shows in all
// of them.
FighterPose Stance() {
  return IntroPose()
      .Set(Skeleton::kUpperArmL, {-40, 0, 20})
      .Set(Skeleton::kLowerArmL, {-100, 0, 0})
      .Set(Skeleton::kUpperArmR, {-40, 0, -20})
      .Set(Skeleton::kLowerArmR, {-100, 0, 0})
      .Set(Skeleton::kThighL, {-10, 0, 8})
      .Set(Skeleton::kShinL, {15, 0, 0})
      .Set(Skeleton::kThighR, {5, 0, -8})
      .Set(Skeleton::kShinR, {10, 0, 0});
}

// Both hands beckon the crowd, left and right in turn.
Clip HandMove(float length) {
  // At 1 the pose is the mirror of the one at 0: the left arm's roll goes from 30 to 55 while the
  // right's goes from -55 to -30, and the forearms swap -30 and -70. The chest turns from -12 to
  // 12 with them.
  auto wave = [](float s) {
    return IntroPose()
        .Set(Skeleton::kUpperArmL, {-150, 0, 30 + 25 * s})
        .Set(Skeleton::kLowerArmL, {-30 - 40 * s, 0, 0})
        .Set(Skeleton::kUpperArmR, {-150, 0, -55 + 25 * s})
        .Set(Skeleton::kLowerArmR, {-70 + 40 * s, 0, 0})
        .Set(Skeleton::kChest, {-5, 12 * (2 * s - 1), 0})
        .Set(Skeleton::kThighL, {0, 0, 12})
        .Set(Skeleton::kThighR, {0, 0, -12});
  };
  // The first and last keys are the same pose, so the move can repeat without a jump.
  return Make("HandMove", length, {{0.0f, wave(0)}, {0.5f, wave(1)}, {1.0f, wave(0)}});
}

// Both fists to the roof, the chest thrown out.
Clip VictoryMove(float length) {
  auto raise = [](float s) {
    FighterPose p = IntroPose();
    p.pelvis.y = kPelvisY + 0.03f * s;
    return p.Set(Skeleton::kUpperArmL, {-165 - 10 * s, 0, 25})
        .Set(Skeleton::kLowerArmL, {-20, 0, 0})
        .Set(Skeleton::kUpperArmR, {-165 - 10 * s, 0, -25})
        .Set(Skeleton::kLowerArmR, {-20, 0, 0})
        .Set(Skeleton::kChest, {-12 * s, 0, 0})
        .Set(Skeleton::kHead, {-20 * s, 0, 0})
        .Set(Skeleton::kThighL, {0, 0, 14})
        .Set(Skeleton::kThighR, {0, 0, -14});
  };
  return Make("VictoryMove", length, {{0.0f, raise(0)}, {0.5f, raise(1)}, {1.0f, raise(0)}});
}

// A tucked jump that turns the figure once round in the air.
Clip JumpRotation(float length) {
  // Height is an offset from the standing pelvis: -0.12 is a crouch at 0.78 and 0.6 a peak at 1.5.
  // Tuck scales the leg bend, so 0.3 gives thighs at -18 and shins at 27.
  auto air = [](float height, float degrees, float tuck) {
    FighterPose p = Stance();
    p.pelvis.y = kPelvisY + height;
    return p.Turn({0, degrees, 0})
        .Set(Skeleton::kThighL, {-60 * tuck, 0, 8})
        .Set(Skeleton::kShinL, {90 * tuck, 0, 0})
        .Set(Skeleton::kThighR, {-60 * tuck, 0, -8})
        .Set(Skeleton::kShinR, {90 * tuck, 0, 0});
  };
  // The turn is keyed in quarters because 0 and 360 face the same way; steps of 90 degrees leave
  // no doubt about the direction.
  return Make("JumpRotation", length,
              {{0.0f, air(-0.12f, 0, 0.3f)},
               {0.25f, air(0.45f, 90, 1)},
               {0.5f, air(0.6f, 180, 1)},
               {0.75f, air(0.45f, 270, 1)},
               {1.0f, air(-0.12f, 360, 0.3f)}});
}

// Shadow boxing: a jab, a cross, back to the guard.
Clip Moves(float length) {
  FighterPose jab = Stance()
                        .Set(Skeleton::kUpperArmL, {-88, 0, 5})
                        .Set(Skeleton::kLowerArmL, {-5, 0, 0})
                        .Set(Skeleton::kChest, {5, -15, 0});
  FighterPose cross = Stance()
                          .Set(Skeleton::kUpperArmR, {-88, 0, -5})
                          .Set(Skeleton::kLowerArmR, {-5, 0, 0})
                          .Set(Skeleton::kChest, {8, 20, 0});
  // The guard between the punches brings the jabbing arm home before the cross starts.
  return Make("Moves", length,
              {{0.0f, Stance()}, {0.25f, jab}, {0.5f, Stance()}, {0.75f, cross}, {1.0f, Stance()}});
}

// A chambered kick out to the side at head height, the trunk leaning away.
Clip MmaKick(float length) {
  // The knee comes up folded, shin at 100, and the kick then opens it to 5 with the thigh raised
  // further.
  FighterPose chamber = Stance()
                            .Set(Skeleton::kThighR, {-50, 0, -55})
                            .Set(Skeleton::kShinR, {100, 0, 0})
                            .Set(Skeleton::kChest, {0, 0, 12});
  FighterPose kick = Stance()
                         .Set(Skeleton::kThighR, {-20, 0, -95})
                         .Set(Skeleton::kShinR, {5, 0, 0})
                         .Set(Skeleton::kChest, {0, 0, 28})
                         .Set(Skeleton::kUpperArmR, {-20, 0, -60});
  // The chamber is keyed on both sides of the kick, so the leg folds again before it comes down.
  // In a 2 second move the kick lands at 1.0, between chambers at 0.6 and 1.4.
  return Make("MMA_KICK", length,
              {{0.0f, Stance()}, {0.3f, chamber}, {0.5f, kick}, {0.7f, chamber}, {1.0f, Stance()}});
}

}  // namespace

// Each move's name serves as its state, its bool and the key for its length in the versus data, so
// a rename has to be made in all the places that use it.
std::shared_ptr<eng::AnimatorController> IntroMoveAnimations::Build(const VersusData& data) {
  auto c = std::make_shared<eng::AnimatorController>("IntroFigure");
  // Two equal keys hold the figure still between moves.
  c->AddState("Stance", Make("Stance", 1.0f, {{0.0f, Stance()}, {1.0f, Stance()}}));
  const std::pair<const char*, Clip (*)(float)> moves[] = {{"HandMove", HandMove},
                                                           {"VictoryMove", VictoryMove},
                                                           {"JumpRotation", JumpRotation},
                                                           {"Moves", Moves},
                                                           {"MMA_KICK", MmaKick}};
  for (const auto& [move, clip] : moves) {
    c->AddBool(move);
    c->AddState(move, clip(data.MoveSeconds(move)));
    // Without ToSelf(false) a bool that stays set could start its move again from within it.
    // Clearing the bool is what sends the figure back to the stance.
    c->AddAnyStateTransition(move).If(move).ToSelf(false).Duration(kBlend);
    c->AddTransition(move, "Stance").IfNot(move).Duration(kBlend);
  }
  return c;
}

}  // namespace game
