#pragma once

#include <string_view>

#include "engine/audio/AudioTrace.h"

namespace eng {

// Where the mixed sound goes. The audio system asks it each frame how many
// frames to mix, mixes them and hands them over.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Frames (48 kHz, stereo) to mix now, at the end of a frame of `gameDeltaTime` game seconds.
  virtual int FramesWanted(float gameDeltaTime) = 0;
  // `frames` interleaved stereo frames.
  virtual void Submit(const float* samples, int frames) = 0;
  // Where sources' plays and stops are written, for a device that keeps them.
  virtual AudioTrace* trace() { return nullptr; }
  virtual std::string_view name() const = 0;
};

}  // namespace eng
