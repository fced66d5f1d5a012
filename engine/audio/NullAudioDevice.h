#pragma once

#include <cstdint>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioTrace.h"

namespace eng {

// The device of headless runs: voices move on by game time, so a run replays
// exactly, and every play, one-shot and stop is kept in a trace.
class NullAudioDevice : public AudioDevice {
 public:
  int FramesWanted(float gameDeltaTime) override;
  void Submit(const float* samples, int frames) override;
  AudioTrace* trace() override { return &trace_; }
  std::string_view name() const override { return "null"; }

  // Loudest sample of the last mixed buffer (0 when it was silent).
  float lastPeak() const { return lastPeak_; }
  std::int64_t framesMixed() const { return framesMixed_; }

 private:
  AudioTrace trace_;
  double gameTime_ = 0.0;
  std::int64_t framesMixed_ = 0;
  float lastPeak_ = 0.0f;
};

}  // namespace eng
