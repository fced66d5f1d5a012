#include "engine/audio/SdlAudioDevice.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
constexpr int kRingFrames = 16384;           // about a third of a second
constexpr int kRequestedBufferFrames = 512;  // about 10 ms
constexpr int kFrameHeadroom = 1600;         // one 30 fps frame, so a slow frame does not starve it
}  // namespace

SdlAudioDevice::SdlAudioDevice() : ring_(kRingFrames) {}

std::unique_ptr<AudioDevice> SdlAudioDevice::OpenOrFallBack() {
  if (std::unique_ptr<SdlAudioDevice> device = Open()) return device;
  return std::make_unique<NullAudioDevice>();
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  if (device->InitDriver(nullptr) && device->OpenDevice()) return device;
  Log::Warning(
      fmt::format("audio: no sound device ({}), using SDL's dummy driver", SDL_GetError()));
  if (device->InitDriver("dummy") && device->OpenDevice()) return device;
  Log::Warning(fmt::format("audio: {}; playing without sound", SDL_GetError()));
  return nullptr;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (id_ != 0) SDL_CloseAudioDevice(id_);
  if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::InitDriver(const char* driver) {
  if (subsystemUp_) return SDL_AudioInit(driver) == 0;
  // The hint must override: SDL_AUDIODRIVER in the environment may name a driver that is missing.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystemUp_ = true;
  return true;
}

bool SdlAudioDevice::OpenDevice() {
  SDL_AudioSpec want{};
  want.freq = AudioClip::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kRequestedBufferFrames;
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the card takes.
  id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id_ == 0) return false;
  bufferFrames_ = have.samples;
  targetFrames_ = std::min(2 * bufferFrames_ + kFrameHeadroom, ring_.capacity());
  const char* current = SDL_GetCurrentAudioDriver();
  driver_ = current ? current : "sdl";
  SDL_PauseAudioDevice(id_, 0);
  return true;
}

int SdlAudioDevice::FramesWanted(float /*gameDeltaTime*/) {
  return std::max(0, targetFrames_ - ring_.queued());
}

void SdlAudioDevice::Submit(const float* samples, int frames) {
  ring_.Write(samples, frames);
}

void SdlAudioDevice::Callback(void* self, Uint8* stream, int length) {
  // The sound card's thread: no logging, no game objects, only the ring.
  auto* device = static_cast<SdlAudioDevice*>(self);
  int frames = length / static_cast<int>(2 * sizeof(float));
  int queued = device->ring_.Read(reinterpret_cast<float*>(stream), frames);
  device->framesPlayed_ += frames;
  device->framesStarved_ += frames - queued;
}

}  // namespace eng
