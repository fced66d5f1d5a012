#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A scene's player of the fixed interface and match clips, and the one place
// where the sound and music switches act on audio. Its object is named
// "Sound Manger"; its third child carries the music source.
class SoundManagerScript : public eng::Component {
 public:
  using Clip = std::shared_ptr<const eng::AudioClip>;

  static constexpr int kMusicChildIndex = 2;
  static constexpr float kComentryCycleSeconds = 13.0f;

  SoundManagerScript();

  eng::Ref<eng::AudioSource> audioSource_Component;
  Clip buttonClick_Clip;
  Clip mainmenu_Clip;
  Clip levelcomplete;
  Clip levelfailed;
  Clip fight;
  std::vector<Clip> commentryAudio;
  eng::Ref<eng::AudioSource> commentrySource;  // may be absent
  eng::Ref<eng::AudioSource> ringBell;
  Clip timerWarning;
  int comentryChange = 0;

  void Start() override;

  void PlayAudioClip(std::string currentClipName);
  // The click every front-end and match button plays first; a screen
  // without its sound manager stays silent.
  static void PlayClick(const eng::Ref<SoundManagerScript>& manager);
  void TurnOnSound();
  void TurnOffSound();
  void TurnOnMusic();
  void TurnOffMusic();

  // The audio source on the third child; null (logged once) when the scene lacks it.
  eng::AudioSource* musicSource();

 private:
  const Clip* OneShotClip(const std::string& name) const;
  eng::Routine ComentryCycle();
  void ReportNoClipSource();
  static void Switch(eng::AudioSource* source, bool on);
  bool reportedNoMusicSource_ = false;
  bool reportedNoClipSource_ = false;
};

}  // namespace game
