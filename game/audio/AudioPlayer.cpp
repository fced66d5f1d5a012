/*
 * Looks entries up by name in AudioList and goes on after a match, so entries that share a name
 * can sound together. Plain effects use the component's own source, each positioned effect gets a
 * fresh object, and music gets an object of its own. Awake comes first: it registers the player,
 * finds the source and takes the two volumes that scale each entry's own volume.
 */
#include "game/audio/AudioPlayer.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/audio/GlobalAudioPlayer.h"
#include "game/audio/TimeToLive.h"
#include "game/state/GameSettings.h"

namespace game {

namespace {

constexpr float kPositionedMinDistance = 4.0f;

void ReportUnknown(const std::string& name) {
  eng::Log::Info("no sfx found with name: " + name);
}

}  // namespace

void AudioPlayer::Awake() {
  GlobalAudioPlayer::audioPlayer = this;
  source = GetComponent<eng::AudioSource>();
  // Without the settings resource both volumes keep the values they had.
  if (auto settings = eng::Resources::Load<GameSettings>(GameSettings::kResourceName)) {
    musicVolume = settings->MusicVolume;
    sfxVolume = settings->SFXVolume;
  }
}

void AudioPlayer::playSFX(const std::string& name) {
  bool found = false;
  for (const AudioItem& item : AudioList) {
    if (item.name != name) continue;
    found = true;
    auto clip = PickClip(item);
    // Only this entry is passed over; a later one of the same name can still play. The name counts
    // as found, so it is not reported as unknown.
    if (!clip) continue;
    if (!source) {
      if (!reportedNoSource_) eng::Log::Warning("no audio source on the sound-effect player");
      // Later calls stay quiet, and returning is enough because the other matches would need the
      // same source.
      reportedNoSource_ = true;
      return;
    }
    source->PlayOneShot(clip);
    source->volume = item.volume * sfxVolume;
    source->loop = item.loop;
  }
  if (!found) ReportUnknown(name);
}

void AudioPlayer::playSFXAtPosition(const std::string& name, glm::vec3 worldPosition,
                                    eng::SceneObject* parent) {
  bool found = false;
  const float now = static_cast<float>(eng::Time::time);
  for (AudioItem& item : AudioList) {
    if (item.name != name) continue;
    found = true;
    // Too soon after the last play: the whole request is dropped.
    if (now - item.lastTimePlayed < item.MinTimeBetweenCall) return;
    // Stamped before a clip is picked, so an entry without clips starts its gap too. With a gap of
    // 0.5 and a last play at 10.0, a call at 10.3 is dropped and one at 10.6 plays.
    item.lastTimePlayed = now;
    if (auto clip = PickClip(item)) SpawnPositioned(item, clip, worldPosition, parent);
  }
  if (!found) ReportUnknown(name);
}

void AudioPlayer::playSFXAtPosition(const std::string& name, glm::vec3 worldPosition) {
  playSFXAtPosition(name, worldPosition, transform().root()->gameObject());
}

void AudioPlayer::playMusic(const std::string& name) {
  // Made before the search: an absent name still leaves a silent "Music".
  eng::SceneObject* music = eng::CreateObject("Music");
  auto* musicSource = music->AddComponent<eng::AudioSource>();
  for (const AudioItem& item : AudioList) {
    if (item.name != name) continue;
    // Music takes the first clip without a draw, so a null in front skips the entry even if later
    // clips are set.
    if (item.clip.empty() || !item.clip.front()) {
      eng::Log::Warning("no clip in music entry: " + name);
      continue;
    }
    musicSource->clip = item.clip.front();
    musicSource->loop = true;
    musicSource->volume = item.volume * musicVolume;
    // All matches share one source, so the last one with a clip is the one left on it.
    musicSource->Play();
  }
}

std::shared_ptr<const eng::AudioClip> AudioPlayer::PickClip(const AudioItem& item) {
  if (item.clip.empty()) {
    eng::Log::Warning("no clip in sfx entry: " + item.name);
    return nullptr;
  }
  // The index must stay below the size: three clips give 0, 1 or 2. The empty list has to be ruled
  // out first.
  int index = clipChoices_.Range(0, static_cast<int>(item.clip.size()));
  return item.clip[static_cast<std::size_t>(index)];
}

void AudioPlayer::SpawnPositioned(const AudioItem& item, std::shared_ptr<const eng::AudioClip> clip,
                                  glm::vec3 worldPosition, eng::SceneObject* parent) {
  eng::SceneObject* effect = eng::CreateObject(item.name, parent ? &parent->transform() : nullptr);
  // Set after the parent is attached, since the position is given in world space.
  effect->transform().SetPosition(worldPosition);
  auto* effectSource = effect->AddComponent<eng::AudioSource>();
  effectSource->clip = clip;
  effectSource->spatialBlend = 1.0f;
  effectSource->minDistance = kPositionedMinDistance;
  // An entry at 0.5 with sfxVolume at 0.8 plays at 0.4.
  effectSource->volume = item.volume * sfxVolume;
  if (source) effectSource->outputAudioMixerGroup = source->outputAudioMixerGroup;
  effectSource->loop = item.loop;
  effectSource->Play();
  // A looping effect has no end to wait for, so it gets no TimeToLive and stays until its object
  // or a parent is destroyed.
  if (!item.loop && effectSource->clip) {
    effect->AddComponent<TimeToLive>()->LifeTime = effectSource->clip->length();
  }
}

}  // namespace game
