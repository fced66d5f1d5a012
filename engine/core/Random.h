#pragma once

#include <cstdint>
#include <random>

namespace eng {

// The one random source of the game; seeded, so a run replays exactly.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  static int Range(int minInclusive, int maxExclusive);        // [a, b); a when b <= a
  static float Range(float minInclusive, float maxInclusive);  // [a, b]
  static float value();                                        // [0, 1]

 private:
  static std::mt19937_64& Engine();
};

}  // namespace eng
