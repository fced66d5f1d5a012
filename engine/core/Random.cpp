/*
 * Builds the shared stream on first use with a fixed seed.
 */
#include "engine/core/Random.h"

namespace eng {

RandomStream& Random::Stream() {
  static RandomStream stream(0x7b1d5eedULL);
  return stream;
}

}  // namespace eng
