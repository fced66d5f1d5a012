/*
 * Plays the sound once at the object's position at start; later changes to the name have no
 * effect.
 */
#include "game/audio/PlaySFXOnStart.h"

#include "engine/core/SceneObject.h"
#include "game/audio/GlobalAudioPlayer.h"

namespace game {

void PlaySFXOnStart::Start() {
  if (!GlobalAudioPlayer::audioPlayer || sfx.empty()) return;
  GlobalAudioPlayer::PlaySFXAtPosition(sfx, transform().position(), gameObject());
}

}  // namespace game
