#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace eng {

int NullAudioDevice::FramesWanted(float gameDeltaTime) {
  // Counted from the total game time so that rounding never drifts.
  gameTime_ += std::max(0.0f, gameDeltaTime);
  auto total = static_cast<std::int64_t>(std::floor(gameTime_ * AudioClip::kSampleRate + 1e-6));
  return static_cast<int>(total - framesMixed_);
}

void NullAudioDevice::Submit(const float* samples, int frames) {
  float peak = 0.0f;
  for (int i = 0; i < frames * 2; ++i) peak = std::max(peak, std::abs(samples[i]));
  lastPeak_ = peak;
  framesMixed_ += frames;
}

}  // namespace eng
