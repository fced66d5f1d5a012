#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

// One named entry of the sound-effect player's list, edited in the scene.
struct AudioItem {
  std::string name;
  float volume = 1.0f;
  float MinTimeBetweenCall = 0.0f;  // seconds between two positioned plays
  bool loop = false;
  std::vector<std::shared_ptr<const eng::AudioClip>> clip;  // effects pick one, music the first
  float lastTimePlayed = 0.0f;                              // game time of the last positioned play
};

}  // namespace game
