#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioTrace.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSystem;

// Plays its clip (Play) and any number of one-shots over it (PlayOneShot).
// A switched-off source (component disabled or object inactive) is silent:
// switching it off stops everything it played, and Play/PlayOneShot do nothing
// until it is switched on again.
class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;  // 0..1
  bool loop = false;
  bool playOnAwake = false;   // start the clip each time the source is switched on
  float spatialBlend = 0.0f;  // 0: heard as is; 1: fully positioned
  // Positioned sources are at full volume up to minDistance and fall as
  // minDistance / distance beyond it, no further than at maxDistance.
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

  void Play();  // from the start of the clip
  void Stop();  // the clip and every one-shot
  void Pause();
  void UnPause();
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

  bool isPlaying() const;  // the source's own clip, not its one-shots
  bool isPaused() const { return paused_; }
  bool isSounding() const { return !voices_.empty() && !paused_; }  // clip or one-shots
  float time() const;  // seconds into the source's own clip
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;

  // Mixer side.
  std::vector<AudioVoice>& voices() { return voices_; }
  // Drops the voices that reached their end; the end of the source's own clip is traced.
  void EndFinishedVoices();
  // Cuts everything at once, tracing a stop if anything was sounding.
  void Silence();

 private:
  AudioSystem* System();
  AudioVoice* MainVoice();
  const AudioVoice* MainVoice() const;
  void Trace(AudioEventKind kind, const std::string& clipName, float volumeScale);

  std::vector<AudioVoice> voices_;
  bool paused_ = false;
};

}  // namespace eng
