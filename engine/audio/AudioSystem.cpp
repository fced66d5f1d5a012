/*
 * Mixes one block of sound per frame from the registered sources and hands it to the device.
 * Sources and listeners register themselves when switched on; Present rebuilds the list of live
 * sources, corrects traced volumes, mixes, submits and drops finished voices, in that order.
 * Record writes to the device's trace, if it has one.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace eng {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<NullAudioDevice>()) {}

void AudioSystem::Present(float dt) {
  // live_ holds raw pointers, so it is rebuilt each frame before the mixer and the last loop use
  // it.
  CollectLiveSources();
  SettleTracedVolumes();
  int frames = std::max(0, device_->FramesWanted(dt));
  buffer_.resize(static_cast<std::size_t>(frames) * 2);
  mixer_.Mix(live_, listener(), buffer_.data(), frames);
  device_->Submit(buffer_.data(), frames);
  for (AudioSource* source : live_) source->EndFinishedVoices();
}

void AudioSystem::CollectLiveSources() {
  live_.clear();
  std::erase_if(sources_, [this](const Ref<AudioSource>& ref) {
    AudioSource* source = ref.get();
    if (!source || source->destroyed()) return true;
    // Switched off while its scene was being built, it had no OnDisable: silence it here.
    if (!source->isActiveAndEnabled()) {
      // Silence records a stop but does not touch sources_, so it can run inside this erase.
      source->Silence();
      return true;
    }
    live_.push_back(source);
    return false;
  });
}

void AudioSystem::SettleTracedVolumes() {
  AudioTrace* trace = device_->trace();
  for (const PendingVolume& p : pendingVolumes_) {
    AudioSource* source = p.source.get();
    // A source gone or switched off by now keeps the volume measured when its play was recorded.
    if (!trace || !source || !source->isActiveAndEnabled()) continue;
    // A gain of 0.5 and a one-shot scale of 0.8 settle at 0.4.
    trace->SetVolume(p.serial, Mixer::Gains(*source, listener()).volume * p.volumeScale);
  }
  pendingVolumes_.clear();
}

const AudioListener* AudioSystem::listener() const {
  for (const Ref<AudioListener>& ref : listeners_) {
    AudioListener* l = ref.get();
    if (l && l->isActiveAndEnabled()) return l;
  }
  return nullptr;
}

void AudioSystem::Register(AudioSource* source) {
  auto same = [source](const Ref<AudioSource>& r) { return r.get() == source; };
  // A second entry would put the source in live_ twice and so mix it twice.
  if (std::none_of(sources_.begin(), sources_.end(), same)) sources_.emplace_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
  std::erase_if(sources_, [source](const Ref<AudioSource>& r) { return r.get() == source; });
}

void AudioSystem::Register(AudioListener* l) {
  auto same = [l](const Ref<AudioListener>& r) { return r.get() == l; };
  if (std::any_of(listeners_.begin(), listeners_.end(), same)) return;
  // Dead references go first, so that a destroyed listener does not set off the warning below.
  std::erase_if(listeners_, [](const Ref<AudioListener>& r) { return !r; });
  listeners_.emplace_back(l);
  if (listeners_.size() > 1 && !reportedSecondListener_) {
    reportedSecondListener_ = true;
    Log::Warning(
        fmt::format("more than one audio listener is switched on; the first one hears, not {}",
                    l->gameObject()->name));
  }
}

void AudioSystem::Unregister(AudioListener* l) {
  std::erase_if(listeners_, [l](const Ref<AudioListener>& r) { return !r || r.get() == l; });
}

void AudioSystem::Record(AudioSource& source, AudioEventKind kind, const std::string& clipName,
                         float volumeScale) {
  AudioTrace* trace = device_->trace();
  if (!trace) return;
  float heard = Mixer::Gains(source, listener()).volume * volumeScale;
  std::uint64_t serial = trace->Add({Time::time, source.gameObject()->name, clipName, kind, heard});
  // A stop keeps the volume measured here; a play is measured again in SettleTracedVolumes.
  if (kind != AudioEventKind::Stop) {
    pendingVolumes_.push_back({serial, Ref<AudioSource>(&source), volumeScale});
  }
}

}  // namespace eng
