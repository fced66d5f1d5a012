/*
 * Funnels punches, kicks, clicks and Return into RestartLevel, which plays the sound, flickers the
 * button, starts the fade and schedules RestartScene to reload the active scene. The
 * restartInProgress flag makes further input during that delay do nothing. Combat events arrive
 * only between OnEnable and OnDisable, while mouse and keyboard are polled in Update.
 */
#include "game/presentation/GameOverScrn.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/GlobalAudioPlayer.h"
#include "game/input/InputManager.h"
#include "game/presentation/ButtonFlicker.h"

namespace game {

namespace {

constexpr float kFadeDuration = 0.5f;
constexpr float kFadeDelay = 0.5f;
// Matches fade delay plus fade duration, 0.5 + 0.5; a shorter wait would reload the scene with the
// fade still running.
constexpr float kRestartDelay = 1.0f;

// 0 -> length -> 0 as value grows.
float PingPong(float value, float length) {
  // With length 1, a value of 1.25 gives 1 - 0.25 = 0.75, and 2.5 wraps to 0.5 and gives 0.5.
  float cycle = std::fmod(std::fabs(value), 2.0f * length);
  return length - std::fabs(cycle - length);
}

// A click on a button (the failed screen's MENU) belongs to that button.
bool ClickOnAButton() {
  eng::UiSystem* ui = eng::UiSystem::Find(false);
  eng::SceneObject* hit = ui ? ui->Raycast(eng::Input::mousePosition()) : nullptr;
  // The ray may hit a child of the button, so the parents are searched as well.
  for (eng::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    if (t->gameObject()->GetComponent<eng::Button>()) return true;
  }
  return false;
}

}  // namespace

GameOverScrn::GameOverScrn() {
  Expose("RestartLevel", &GameOverScrn::RestartLevel);
  // RestartLevel invokes RestartScene by this string, so the two spellings must stay the same.
  Expose("RestartScene", &GameOverScrn::RestartScene);
}

void GameOverScrn::OnEnable() {
  InputManager::onCombatInputEvent.Subscribe([this](INPUTACTION a) { InputEvent(a); }, this);
}

void GameOverScrn::OnDisable() {
  InputManager::onCombatInputEvent.Unsubscribe(this);
}

void GameOverScrn::Update() {
  if (text && text->gameObject()->activeInHierarchy()) {
    text->color =
        ColorTransition.Evaluate(PingPong(static_cast<float>(eng::Time::time) * speed, 1.0f));
  }
  const bool click = eng::Input::GetMouseButtonDown(0) && !ClickOnAButton();
  if (click || eng::Input::GetKeyDown(eng::KeyCode::Return)) RestartLevel();
}

void GameOverScrn::InputEvent(INPUTACTION action) {
  if (action == INPUTACTION::PUNCH || action == INPUTACTION::KICK) RestartLevel();
}

void GameOverScrn::RestartLevel() {
  if (restartInProgress) return;
  restartInProgress = true;
  GlobalAudioPlayer::PlaySFX("ButtonStart");
  if (auto* flicker = GetComponentInChildren<ButtonFlicker>()) flicker->StartButtonFlicker();
  if (fader) fader->Fade(UIFader::FADE::FadeOut, kFadeDuration, kFadeDelay);
  Invoke("RestartScene", kRestartDelay);
}

void GameOverScrn::RestartScene() {
  restartInProgress = false;
  eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name());
}

}  // namespace game
