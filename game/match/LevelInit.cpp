/*
 * Runs the scene's start-up in a fixed order: settings, missing services, then the delayed music
 * and the first screen. The create flags choose which services may be made, and the audio player
 * made here is remembered for the music step, which runs a second later. PlayMusic and
 * ShowMenuAtStart are also exposed by name, and Invoke uses the first one's name.
 */
#include "game/match/LevelInit.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/audio/AudioPlayer.h"
#include "game/input/InputManager.h"
// Upward by design: the bootstrap creates the camera and the screens it lacks.
#include "game/presentation/CameraFollow.h"
#include "game/presentation/UIManager.h"
#include "game/state/GameConstants.h"

namespace game {

LevelInit::LevelInit() {
  Expose("PlayMusic", &LevelInit::PlayMusic);
  Expose("ShowMenuAtStart", &LevelInit::ShowMenuAtStart);
}

void LevelInit::Awake() {
  ApplySettings();
  // With sound off this also stops the music below, which tests the same flag.
  if (!GameConstants::isGameSound) createAudioPlayer = false;
  CreateMissingServices();
  // The music switch holds the level's track too, not only the sound manager's sources.
  if (playMusic && createAudioPlayer && GameConstants::isGameMusic) {
    Invoke("PlayMusic", kMusicDelay);
  }
  // Comes after the services because the UIManager it looks for may have just been created.
  if (!showMenuAtStart.empty()) ShowMenuAtStart();
}

void LevelInit::ApplySettings() {
  settings = eng::Resources::Load<GameSettings>(GameSettings::kResourceName);
  // Without the asset the time scale and frame rate keep the values they had.
  if (!settings) return;
  eng::Time::timeScale = settings->timeScale;
  eng::Application::targetFrameRate = settings->framerate;
}

void LevelInit::CreateMissingServices() {
  if (!eng::FindObjectOfType<AudioPlayer>(true) && createAudioPlayer) {
    // Stays null when the scene has a player already or the resource is missing, and PlayMusic
    // then does nothing.
    audioplayer = CreateService(kAudioPlayerResource);
  }
  if (!eng::FindObjectOfType<InputManager>(true) && createInputManager) {
    CreateService(kInputManagerResource);
  }
  if (!eng::FindObjectOfType<UIManager>(true) && createUI) CreateService(kUIResource);
  if (!eng::FindObjectOfType<CameraFollow>(true) && createGameCamera) {
    CreateService(kGameCameraResource);
  }
}

eng::SceneObject* LevelInit::CreateService(const char* resourceName) {
  const eng::SceneTemplate* templ = eng::Resources::LoadTemplate(resourceName);
  if (!templ) {
    eng::Log::Warning(
        fmt::format("LevelInit: no resource named {}; the scene goes without it", resourceName));
    return nullptr;
  }
  return eng::Instantiate(templ, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void LevelInit::PlayMusic() {
  // A player the scene already held is not ours to start.
  if (!audioplayer) return;
  if (auto* player = audioplayer->GetComponent<AudioPlayer>()) player->playMusic(LevelMusic);
}

void LevelInit::ShowMenuAtStart() {
  if (auto* ui = eng::FindObjectOfType<UIManager>()) ui->ShowMenu(showMenuAtStart);
}

}  // namespace game
