#pragma once

#include <cstdint>

#include "engine/core/RandomStream.h"

namespace eng {

// The one random source of the game; seeded, so a run replays exactly.
class Random {
 public:
  static void Seed(std::uint64_t seed) { Stream().Seed(seed); }
  static int Range(int minInclusive, int maxExclusive) {  // [a, b); a when b <= a
    return Stream().Range(minInclusive, maxExclusive);
  }
  static float Range(float minInclusive, float maxInclusive) {  // [a, b]
    return Stream().Range(minInclusive, maxInclusive);
  }
  static float value() { return Stream().value(); }  // [0, 1]

 private:
  static RandomStream& Stream();
};

}  // namespace eng
