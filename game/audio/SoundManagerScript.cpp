/*
 * Applies the sound and music flags in GameConstants to the scene's audio sources and plays the
 * fixed clips by name. Start brings the sources into line with flags set earlier; after that the
 * four switches change sources and flags together. The flags live outside the component, so they
 * outlast it. Clip requests read the sound flag on each call.
 */
#include "game/audio/SoundManagerScript.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/state/GameConstants.h"

namespace game {

SoundManagerScript::SoundManagerScript() {
  Expose("PlayAudioClip", &SoundManagerScript::PlayAudioClip);
  Expose("TurnOnSound", &SoundManagerScript::TurnOnSound);
  Expose("TurnOffSound", &SoundManagerScript::TurnOffSound);
  Expose("TurnOnMusic", &SoundManagerScript::TurnOnMusic);
  Expose("TurnOffMusic", &SoundManagerScript::TurnOffMusic);
}

void SoundManagerScript::Start() {
  // Looked up before the flags are applied, because the switches below act on this source.
  audioSource_Component = GetComponent<eng::AudioSource>();
  if (!audioSource_Component) ReportNoClipSource();
  if (!GameConstants::isGameSound) {
    Switch(audioSource_Component.get(), false);
    Switch(musicSource(), false);
    Switch(commentrySource.get(), false);
  }
  // With sound off both are silent already.
  if (!GameConstants::isGameMusic && audioSource_Component && audioSource_Component->enabled()) {
    Switch(musicSource(), false);
    Switch(commentrySource.get(), false);
  }
  StartRoutine("ComentryCycle", ComentryCycle());
}

void SoundManagerScript::PlayClick(const eng::Ref<SoundManagerScript>& manager) {
  if (manager) manager->PlayAudioClip("buttonClick");
}

void SoundManagerScript::PlayAudioClip(std::string currentClipName) {
  // Tested before the source, so a muted game does not log a missing one.
  if (!GameConstants::isGameSound) return;
  eng::AudioSource* source = audioSource_Component.get();
  if (!source) {
    ReportNoClipSource();
    return;
  }
  // The menu clip becomes the source's own clip and starts from Play; the other names are played
  // as one-shots and leave that clip in place.
  if (currentClipName == "mainmenu") {
    source->clip = mainmenu_Clip;
    source->Play();
    return;
  }
  // An unknown name gives null and is ignored without a log line.
  if (const Clip* clip = OneShotClip(currentClipName)) source->PlayOneShot(*clip);
}

// The result points at a member, so it is valid only as long as this manager.
const SoundManagerScript::Clip* SoundManagerScript::OneShotClip(const std::string& name) const {
  if (name == "buttonClick") return &buttonClick_Clip;
  if (name == "levelcomplete") return &levelcomplete;
  if (name == "levelfailed") return &levelfailed;
  if (name == "fight") return &fight;
  if (name == "timerWarning") return &timerWarning;
  return nullptr;
}

void SoundManagerScript::TurnOnSound() {
  Switch(audioSource_Component.get(), true);
  // Music that was switched off separately stays off when sound returns.
  if (GameConstants::isGameMusic) Switch(musicSource(), true);
  GameConstants::isGameSound = true;
}

// isGameMusic is left alone, which is how TurnOnSound knows whether to bring the music back.
void SoundManagerScript::TurnOffSound() {
  Switch(audioSource_Component.get(), false);
  Switch(musicSource(), false);
  GameConstants::isGameSound = false;
}

void SoundManagerScript::TurnOnMusic() {
  // With sound off the request is dropped whole: the music flag does not change either.
  if (!GameConstants::isGameSound) return;
  Switch(musicSource(), true);
  Switch(commentrySource.get(), true);
  GameConstants::isGameMusic = true;
}

void SoundManagerScript::TurnOffMusic() {
  Switch(musicSource(), false);
  Switch(commentrySource.get(), false);
  GameConstants::isGameMusic = false;
}

eng::AudioSource* SoundManagerScript::musicSource() {
  // GetChild is reached only with three or more children: a count of 3 passes the test against
  // index 2, a count of 2 gives null.
  eng::Transform* child = transform().childCount() > kMusicChildIndex
                              ? transform().GetChild(kMusicChildIndex)
                              : nullptr;
  eng::AudioSource* source =
      child ? child->gameObject()->GetComponent<eng::AudioSource>() : nullptr;
  if (!source && !reportedNoMusicSource_) {
    reportedNoMusicSource_ = true;
    // A scene without music is allowed: a note for the developer, not an error.
    eng::Log::Info(fmt::format("sound manager '{}' has no music source on its third child",
                               gameObject()->name));
  }
  return source;
}

// Resets the commentary counter every cycle. Nothing advances it yet, so the
// commentary list is not rotated; the match controller plays commentrySource.
eng::Routine SoundManagerScript::ComentryCycle() {
  while (true) {
    co_await eng::Seconds(kComentryCycleSeconds);
    if (comentryChange > 2) comentryChange = 0;
  }
}

void SoundManagerScript::ReportNoClipSource() {
  // Start and each clip request can land here; the flag keeps it to one line per manager.
  if (reportedNoClipSource_) return;
  reportedNoClipSource_ = true;
  eng::Log::Info(fmt::format("no audio source on sound manager '{}'", gameObject()->name));
}

void SoundManagerScript::Switch(eng::AudioSource* source, bool on) {
  // Null is accepted, so callers can pass sources the scene may lack.
  if (source) source->SetEnabled(on);
}

}  // namespace game
