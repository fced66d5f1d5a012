/*
 * Keeps the voices a source is sounding: at most one for its own clip, plus those of its
 * one-shots. Play and PlayOneShot add voices, voices() exposes them to the mixer, and
 * EndFinishedVoices or Silence removes them. Playing needs an active, enabled source and an
 * AudioSystem, which System() looks up, registering the source on the way.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  AudioSystem* system = System();
  if (!system) return;
  if (!clip) {
    Log::Warning(fmt::format("{}: Play without a clip", gameObject()->name));
    return;
  }
  // Restarting replaces the clip's own voice but leaves one-shots in place, which keeps at most
  // one voice that is not a one-shot.
  std::erase_if(voices_, [](const AudioVoice& v) { return !v.oneShot; });
  voices_.push_back(AudioVoice{clip, 0, 1.0f, false, false});
  paused_ = false;
  Trace(AudioEventKind::Play, clip->name(), 1.0f);
}

void AudioSource::Stop() {
  paused_ = false;
  Silence();
}

void AudioSource::Pause() {
  // Ignored when there are no voices, because PlayOneShot does not clear the flag and a later
  // one-shot would start out paused.
  if (!voices_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
  paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) return;
  AudioSystem* system = System();
  if (!system) return;
  if (!oneShot) {
    Log::Warning(fmt::format("{}: PlayOneShot without a clip", gameObject()->name));
    return;
  }
  // Refers into the clip, which the new voice keeps alive once oneShot has been moved from.
  const std::string& clipName = oneShot->name();
  voices_.push_back(AudioVoice{std::move(oneShot), 0, volumeScale, true, false});
  Trace(AudioEventKind::OneShot, clipName, volumeScale);
}

bool AudioSource::isPlaying() const {
  return MainVoice() != nullptr && !paused_;
}

float AudioSource::time() const {
  const AudioVoice* main = MainVoice();
  return main ? static_cast<float>(main->frame) / AudioClip::kSampleRate : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  AudioVoice* main = MainVoice();
  if (!main) return;
  // Half a second is frame 24000; negative times become 0, and the next line stops at the clip's
  // end.
  auto frame = static_cast<std::int64_t>(std::max(0.0f, seconds) * AudioClip::kSampleRate);
  main->frame = std::min(frame, main->clip->frames());
}

void AudioSource::OnEnable() {
  System();
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  paused_ = false;
  Silence();
  if (AudioSystem* system = Engine::Current().GetSystem<AudioSystem>()) system->Unregister(this);
}

void AudioSource::EndFinishedVoices() {
  const AudioVoice* main = MainVoice();
  // Only the source's own clip is traced here; one-shots end without an entry.
  if (main && main->finished) Trace(AudioEventKind::Stop, main->clip->name(), 1.0f);
  std::erase_if(voices_, [](const AudioVoice& v) { return v.finished; });
}

void AudioSource::Silence() {
  if (voices_.empty()) return;
  const AudioVoice* main = MainVoice();
  // Named after what a listener would miss: the source's clip, else the latest one-shot.
  const std::string& clipName = main ? main->clip->name() : voices_.back().clip->name();
  // Must come before the clear, as clipName refers into a clip that a voice may be the last to
  // own.
  Trace(AudioEventKind::Stop, clipName, 1.0f);
  voices_.clear();
}

AudioSystem* AudioSource::System() {
  static bool reported = false;
  AudioSystem* system = Engine::Current().GetSystem<AudioSystem>();
  if (!system) {
    if (!reported) Log::Warning("no AudioSystem in the engine: audio sources stay silent");
    reported = true;
    return nullptr;
  }
  // Repeated on each play, since the system drops switched-off sources from its list; one already
  // listed is not added twice.
  system->Register(this);
  return system;
}

AudioVoice* AudioSource::MainVoice() {
  auto it =
      std::find_if(voices_.begin(), voices_.end(), [](const AudioVoice& v) { return !v.oneShot; });
  return it == voices_.end() ? nullptr : &*it;
}

const AudioVoice* AudioSource::MainVoice() const {
  return const_cast<AudioSource*>(this)->MainVoice();
}

void AudioSource::Trace(AudioEventKind kind, const std::string& clipName, float volumeScale) {
  if (AudioSystem* system = Engine::Current().GetSystem<AudioSystem>()) {
    system->Record(*this, kind, clipName, volumeScale);
  }
}

}  // namespace eng
