#include "engine/core/RandomStream.h"

namespace eng {

int RandomStream::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Our own reduction, so the sequence is the same with any standard library.
  std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do {
    r = engine_();
  } while (r >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float RandomStream::value() {
  // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
  return static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace eng
