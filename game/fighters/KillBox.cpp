/*
 * Removes whatever enters the trigger, and may restart the level by tag. A player is handed to
 * onPlayerFall instead while that event has a listener. RestartLevel fades out if a UIManager
 * exists, then reloads the active scene by name.
 */
#include "game/fighters/KillBox.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
// Upward by design: a restart fades out through the scene's screen switcher.
#include "game/presentation/UIManager.h"

namespace game {

namespace {

constexpr float kRestartFade = 0.7f;

}  // namespace

void KillBox::OnTriggerEnter(eng::Collider* other) {
  eng::SceneObject* object = other ? other->gameObject() : nullptr;
  if (!object) return;
  // With no listener the player falls through to the restart flag and removal below, like any
  // other object.
  if (object->CompareTag("Player") && onPlayerFall.listenerCount() > 0) {
    onPlayerFall.Raise(object);
    return;
  }
  if (RestartOnPlayerKill && object->CompareTag("Player"))
    StartRoutine("RestartLevel", RestartLevel());
  if (RestartOnEnemyKill && object->CompareTag("Enemy"))
    StartRoutine("RestartLevel", RestartLevel());
  eng::Destroy(object);
}

eng::Routine KillBox::RestartLevel() {
  eng::Ref<UIManager> ui = eng::FindObjectOfType<UIManager>();
  if (ui) {
    if (ui->UI_fader) {
      ui->UI_fader->gameObject()->SetActive(true);  // the fader rests switched off
      ui->UI_fader->Fade(UIFader::FADE::FadeOut, kRestartFade, 0.0f);
    }
    // Without this wait the reload would cut the fade off.
    co_await eng::Seconds(kRestartFade);
  }
  eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name());
}

}  // namespace game
