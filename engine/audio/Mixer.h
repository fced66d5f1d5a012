#pragma once

#include <vector>

#include "engine/audio/AudioVoice.h"

namespace eng {

class AudioListener;
class AudioSource;

// How loud a source is at the listener, and how that splits between the ears.
struct SourceGains {
  float volume = 1.0f;  // source volume x group volume x distance factor
  float left = 1.0f;
  float right = 1.0f;
};

// Sums every voice of the given sources into interleaved stereo at 48 kHz
// and moves the voices on by the frames mixed.
class Mixer {
 public:
  float masterVolume = 1.0f;

  // `out` holds 2 x frames floats; it is overwritten.
  void Mix(const std::vector<AudioSource*>& sources, const AudioListener* listener, float* out,
           int frames) const;

  static SourceGains Gains(const AudioSource& source, const AudioListener* listener);
  // 1 up to minDistance, then minDistance / distance, held from maxDistance on.
  static float DistanceFactor(float distance, float minDistance, float maxDistance);

 private:
  static void MixVoice(AudioVoice& voice, bool loop, float left, float right, float* out,
                       int frames);
};

}  // namespace eng
