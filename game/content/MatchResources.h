#pragma once

namespace game {

// The templates a fight scene loads by name when it lacks them: the
// sound-effect player "AudioPlayer", "InputManager", the UI root "UI", the
// camera "GameCamera", and the bag's dust "DustEffectLandOne".
class MatchResources {
 public:
  static constexpr const char* kAudioPlayer = "AudioPlayer";
  static constexpr const char* kInputManager = "InputManager";
  static constexpr const char* kUI = "UI";
  static constexpr const char* kGameCamera = "GameCamera";
  static constexpr const char* kDust = "DustEffectLandOne";
  static constexpr float kDustLifeTime = 0.6f;

  static void Register();
};

}  // namespace game
