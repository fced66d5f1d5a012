#pragma once

namespace game {

// Easing curves. The curve is applied first and the result clamped to 0...1,
// so values outside 0...1 do not simply extrapolate.
class MathUtilities {
 public:
  static float Sinerp(float start, float end, float value);
  static float Coserp(float start, float end, float value);
  static float CoSinLerp(float start, float end, float value);
};

}  // namespace game
