#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace eng {
class SceneObject;
}

namespace game {

class AudioPlayer;

// Lets any component play a named effect without holding the player. With
// no player registered (or a destroyed one) every call does nothing.
class GlobalAudioPlayer {
 public:
  GlobalAudioPlayer() = delete;

  static inline eng::Ref<AudioPlayer> audioPlayer;

  static void PlaySFX(const std::string& sfxName);
  static void PlaySFXAtPosition(const std::string& sfxName, glm::vec3 position);
  static void PlaySFXAtPosition(const std::string& sfxName, glm::vec3 position,
                                eng::SceneObject* parent);
  static void PlayMusic(const std::string& musicName);
};

}  // namespace game
