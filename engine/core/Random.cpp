#include "engine/core/Random.h"

namespace eng {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine(0x7b1d5eedULL);
  return engine;
}

void Random::Seed(std::uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Our own reduction, so the sequence is the same with any standard library.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do {
    r = Engine()();
  } while (r >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
  return static_cast<float>(Engine()() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace eng
