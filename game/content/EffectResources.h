#pragma once

#include "engine/core/SceneTemplate.h"

namespace game {

// The contact effects: a hot flash where a blow lands ("HitEffect"), a cold
// one for a block, dust puffs for landings and take-offs. Each removes itself
// a moment later. A landed blow's flash weighs the blow (ImpactFeel: hit-stop,
// size, sparks and sweat, the camera's kick); a landing's dust shakes the mat
// when a fighter goes down (LandingFeel). Register makes them loadable by name.
class EffectResources {
 public:
  static void Register();

  static const eng::SceneTemplate* HitEffect();
  static const eng::SceneTemplate* DefendEffect();
  static const eng::SceneTemplate* DustEffectLand();
  static const eng::SceneTemplate* DustEffectJump();
  static const eng::SceneTemplate* ImpactSparks();
  static const eng::SceneTemplate* SweatSpray();
  static const eng::SceneTemplate* KnockDownDust();

  // What turns a flash or a dust of another look into a blow's or a fall's.
  static void AddImpactFeel(eng::SceneObject& root);
  static void AddLandingFeel(eng::SceneObject& root);
};

}  // namespace game
