/*
 * Builds a clip whose samples make up whole frames: 7 stereo samples give 3 frames, 6 samples.
 */
#include "engine/audio/AudioClip.h"

namespace eng {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels == 2 ? 2 : 1), samples_(std::move(samples)) {
  frames_ = static_cast<std::int64_t>(samples_.size()) / channels_;
  samples_.resize(static_cast<std::size_t>(frames_ * channels_));
}

}  // namespace eng
