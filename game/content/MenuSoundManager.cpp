/*
 * Builds the menu's sound object: a root with its own audio source, three children in a fixed
 * order, and a SoundManagerScript on the root that is given its clips by name. The bell is handed
 * to the script as a field, while the music is set up to start and loop by itself.
 */
#include "game/content/MenuSoundManager.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"

namespace game {

namespace {

constexpr float kMusicVolume = 0.45f;

// Makes a named object carrying an audio source; a null parent puts it at the top of the scene.
eng::AudioSource* Source(eng::Scene& scene, const char* name, eng::SceneObject* parent) {
  eng::SceneObject* o = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
  return o->AddComponent<eng::AudioSource>();
}

}  // namespace

SoundManagerScript* MenuSoundManager::Build(eng::Scene& scene) {
  eng::SceneObject* root = scene.CreateObject("Sound Manger");
  root->AddComponent<eng::AudioSource>();
  eng::AudioSource* bell = Source(scene, "RingBell", root);
  bell->clip = eng::AudioClips::Get("RingBell");
  // The menus have no commentary: the second child only keeps the music third.
  scene.CreateObject("Commentary", &root->transform());
  eng::AudioSource* music = Source(scene, "Music", root);
  music->clip = eng::AudioClips::Get("MusicLoop");
  music->loop = true;
  // Kept under half volume so that clicks and cheers stand out over the loop.
  music->volume = kMusicVolume;
  music->playOnAwake = true;

  auto* manager = root->AddComponent<SoundManagerScript>();
  manager->buttonClick_Clip = eng::AudioClips::Get("Click");
  // Coming back to the menu from level selection cheers the player on.
  manager->mainmenu_Clip = eng::AudioClips::Get("CrowdCheer");
  manager->levelcomplete = eng::AudioClips::Get("LevelComplete");
  manager->levelfailed = eng::AudioClips::Get("LevelFailed");
  manager->fight = eng::AudioClips::Get("FightCall");
  manager->timerWarning = eng::AudioClips::Get("TimerTick");
  manager->ringBell = bell;
  return manager;
}

}  // namespace game
