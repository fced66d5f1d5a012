#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/state/GameSettings.h"

namespace game {

// Opens a fight scene: applies the settings asset, creates the shared services
// the scene lacks from their resources, starts the level music a second in
// (with the music switch on) and may open a first screen. All of it happens
// in Awake, before any Start.
class LevelInit : public eng::Component {
 public:
  static constexpr const char* kAudioPlayerResource = "AudioPlayer";
  static constexpr const char* kInputManagerResource = "InputManager";
  static constexpr const char* kUIResource = "UI";
  static constexpr const char* kGameCameraResource = "GameCamera";
  static constexpr float kMusicDelay = 1.0f;

  LevelInit();

  std::string LevelMusic = "Music";
  std::string showMenuAtStart;
  bool playMusic = true;
  bool createUI = false;
  bool createInputManager = false;
  bool createAudioPlayer = false;
  bool createGameCamera = false;
  eng::Ref<eng::SceneObject> audioplayer;  // only one this component created
  std::shared_ptr<GameSettings> settings;

  void Awake() override;

  void PlayMusic();
  void ShowMenuAtStart();

 private:
  void ApplySettings();
  void CreateMissingServices();
  static eng::SceneObject* CreateService(const char* resourceName);
};

}  // namespace game
