#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// A sound held in memory: mono or stereo float PCM at the mixer's rate,
// stereo interleaved left/right.
class AudioClip {
 public:
  static constexpr int kSampleRate = 48000;

  // Channels other than 1 or 2 are taken as mono; a partial last frame is dropped.
  AudioClip(std::string name, int channels, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return kSampleRate; }
  std::int64_t frames() const { return frames_; }
  float length() const { return static_cast<float>(frames_) / kSampleRate; }
  const std::vector<float>& samples() const { return samples_; }

 private:
  std::string name_;
  int channels_;
  std::vector<float> samples_;
  std::int64_t frames_;
};

}  // namespace eng
