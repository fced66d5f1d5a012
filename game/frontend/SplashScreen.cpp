#include "game/frontend/SplashScreen.h"

#include "engine/core/SceneManager.h"

namespace game {

void SplashScreen::Start() {
  StartRoutine("LoadMainMenu", LoadMainMenu());
  // The card's sound is part of the brand: it plays whatever the sound switch says.
  if (audioSource) audioSource->Play();
}

eng::Routine SplashScreen::LoadMainMenu() {
  co_await eng::Seconds(kSeconds);
  eng::SceneManager::LoadScene("MainMenu");
}

}  // namespace game
