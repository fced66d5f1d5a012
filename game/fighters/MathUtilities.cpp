/*
 * Blends two values along a curve that starts fast (Sinerp), starts slowly (Coserp) or is slow at
 * both ends (CoSinLerp).
 */
#include "game/fighters/MathUtilities.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kPi = 3.1415927f;

float Lerp(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

// From 0 to 10, value 0.5 gives about 7.07 here and 2.93 in Coserp.
float MathUtilities::Sinerp(float start, float end, float value) {
  return Lerp(start, end, std::sin(value * kPi * 0.5f));
}

float MathUtilities::Coserp(float start, float end, float value) {
  return Lerp(start, end, 1.0f - std::cos(value * kPi * 0.5f));
}

float MathUtilities::CoSinLerp(float start, float end, float value) {
  return Lerp(start, end, value * value * (3.0f - 2.0f * value));
}

}  // namespace game
