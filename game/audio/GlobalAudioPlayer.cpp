/*
 * Forwards calls to the registered player and drops them when there is none. Empty effect names
 * stop here, before the player could report them as unknown.
 */
#include "game/audio/GlobalAudioPlayer.h"

#include "game/audio/AudioPlayer.h"

namespace game {

void GlobalAudioPlayer::PlaySFX(const std::string& sfxName) {
  if (audioPlayer && !sfxName.empty()) audioPlayer->playSFX(sfxName);
}

void GlobalAudioPlayer::PlaySFXAtPosition(const std::string& sfxName, glm::vec3 position) {
  if (audioPlayer && !sfxName.empty()) audioPlayer->playSFXAtPosition(sfxName, position);
}

void GlobalAudioPlayer::PlaySFXAtPosition(const std::string& sfxName, glm::vec3 position,
                                          eng::SceneObject* parent) {
  if (audioPlayer && !sfxName.empty()) audioPlayer->playSFXAtPosition(sfxName, position, parent);
}

void GlobalAudioPlayer::PlayMusic(const std::string& musicName) {
  // An empty name is passed on, and the player still makes its "Music" object for it.
  if (audioPlayer) audioPlayer->playMusic(musicName);
}

}  // namespace game
