/*
 * Maps linear progress to eased progress with polynomials or parts of a sine or cosine wave,
 * picked by the ease value.
 */
#include "engine/animation/Easing.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kPi = 3.14159265f;
}

float Easing::Apply(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
      // The two halves mirror each other and meet at 0.5: t = 0.25 gives 0.0625 and t = 0.75 gives
      // 0.9375.
      if (t < 0.5f) return 4.0f * t * t * t;
      float u = 1.0f - t;
      return 1.0f - 4.0f * u * u * u;
    }
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return 0.5f * (1.0f - std::cos(t * kPi));
  }
  return t;
}

}  // namespace eng
