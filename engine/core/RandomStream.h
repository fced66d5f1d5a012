#pragma once

#include <cstdint>
#include <random>

namespace eng {

// A seeded sequence of random numbers. `Random` is the game's one shared
// stream; a part whose draws must not shift everybody else's (which clip of
// a sound plays) keeps a stream of its own.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : engine_(seed) {}

  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  int Range(int minInclusive, int maxExclusive);        // [a, b); a when b <= a
  float Range(float minInclusive, float maxInclusive);  // [a, b]
  float value();                                        // [0, 1]

 private:
  std::mt19937_64 engine_;
};

}  // namespace eng
