#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"

namespace game {

// Shakes the main camera about its rest at the local origin. `time` is both
// the span of the curves read and the rate they are read at, so a shake
// lasts about time * time seconds.
class CamShake : public eng::Component {
 public:
  eng::AnimationCurve camShakeY;
  eng::AnimationCurve camShakeX;
  eng::AnimationCurve camShakeZ;
  float multiplier = 1.0f;
  bool randomize = false;
  float time = 0.5f;

  CamShake();

  // Runs beside any shake already going; none with the player's "reduce
  // shake and flashes" on.
  void Shake(float intensity);
  eng::Routine DoShake(float scale);
  int getRandomValue();

  // `Shake` on the main camera's shake component; nothing when there is no
  // main camera or it has none. What every fighter's blow and landing calls.
  static void ShakeMainCamera(float intensity);
};

}  // namespace game
