#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioRing.h"

namespace eng {

// The sound card through SDL: 48 kHz stereo float. The frame thread mixes
// into a ring that SDL's callback drains, topping it up each frame by what
// was played, so voices move on in real time whatever the time scale.
class SdlAudioDevice : public AudioDevice {
 public:
  // The sound card, else SDL's dummy driver (silent, same pace), else a
  // NullAudioDevice: the game starts in every case.
  static std::unique_ptr<AudioDevice> OpenOrFallBack();
  // Null when no driver opens a device.
  static std::unique_ptr<SdlAudioDevice> Open();
  ~SdlAudioDevice() override;

  int FramesWanted(float gameDeltaTime) override;
  void Submit(const float* samples, int frames) override;
  std::string_view name() const override { return driver_; }

  std::int64_t framesPlayed() const { return framesPlayed_.load(); }
  std::int64_t framesStarved() const { return framesStarved_.load(); }
  int bufferFrames() const { return bufferFrames_; }

 private:
  SdlAudioDevice();
  bool InitDriver(const char* driver);
  bool OpenDevice();
  static void Callback(void* self, Uint8* stream, int length);

  AudioRing ring_;
  SDL_AudioDeviceID id_ = 0;
  bool subsystemUp_ = false;
  int bufferFrames_ = 0;
  int targetFrames_ = 0;
  std::string driver_;
  std::atomic<std::int64_t> framesPlayed_{0};
  std::atomic<std::int64_t> framesStarved_{0};
};

}  // namespace eng
