#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioTrace.h"
#include "engine/audio/Mixer.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace eng {

class AudioListener;
class AudioSource;

// The engine's audio: keeps the switched-on sources and listener, and at the
// end of every frame mixes what the device asks for. The null device asks for
// the frame's game time; a sound card asks for what it has played meanwhile.
class AudioSystem : public EngineSystem {
 public:
  // Without a device, a NullAudioDevice.
  explicit AudioSystem(std::unique_ptr<AudioDevice> device = nullptr);

  void Present(float dt) override;

  AudioDevice& device() { return *device_; }
  // The device's trace, if it keeps one (the null device does).
  AudioTrace* trace() { return device_->trace(); }
  Mixer& mixer() { return mixer_; }
  // The listener that hears: the first one switched on.
  const AudioListener* listener() const;
  int sourceCount() const { return static_cast<int>(sources_.size()); }

  // Component side.
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  void Register(AudioListener* listener);
  void Unregister(AudioListener* listener);
  void Record(AudioSource& source, AudioEventKind kind, const std::string& clipName,
              float volumeScale);

 private:
  // A play whose traced volume is settled when the frame's sound is mixed.
  struct PendingVolume {
    std::uint64_t serial;
    Ref<AudioSource> source;
    float volumeScale;
  };

  void CollectLiveSources();
  void SettleTracedVolumes();

  std::unique_ptr<AudioDevice> device_;
  Mixer mixer_;
  std::vector<Ref<AudioSource>> sources_;
  std::vector<Ref<AudioListener>> listeners_;
  std::vector<AudioSource*> live_;
  std::vector<float> buffer_;
  std::vector<PendingVolume> pendingVolumes_;
  bool reportedSecondListener_ = false;
};

}  // namespace eng
