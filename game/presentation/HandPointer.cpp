/*
 * Runs each pulse by counting t down from 1 to 0 and reading the sprite's alpha from alphaCurve.
 * Activation only sets HandActive and the start time; Update starts the pulses and repeats them.
 */
#include "game/presentation/HandPointer.h"

#include "engine/core/Time.h"
#include "game/audio/GlobalAudioPlayer.h"

namespace game {

HandPointer::HandPointer() {
  Expose("ActivateHandPointer", &HandPointer::ActivateHandPointer);
  Expose("DeActivateHandPointer", &HandPointer::DeActivateHandPointer);
}

void HandPointer::Awake() {
  ShowSprite(false);
}

void HandPointer::Update() {
  const float now = static_cast<float>(eng::Time::time);
  if (t <= 0.0f || now <= startTime) {
    ShowSprite(false);
  } else {
    ShowSprite(true);
    t -= eng::Time::deltaTime * speed;
    // t falls while the curve is read forwards, from 0 to 1.
    if (sprite) sprite->color = glm::vec4(1.0f, 1.0f, 1.0f, alphaCurve.Evaluate(1.0f - t));
  }
  // Tested after the countdown, so a new pulse is armed in the frame the old one ends, with no
  // hidden frame between them.
  if (HandActive && t <= 0.0f && now > startTime) {
    t = 1.0f;
    if (!sfx.empty()) GlobalAudioPlayer::PlaySFX(sfx);
  }
}

void HandPointer::ActivateHandPointer() {
  HandActive = true;
  // A pulse still under way is hidden and frozen until this time, then goes on.
  startTime = static_cast<float>(eng::Time::time) + delayBeforeStart;
}

void HandPointer::DeActivateHandPointer() {
  HandActive = false;
}

void HandPointer::ShowSprite(bool show) {
  if (sprite) sprite->SetEnabled(show);
}

}  // namespace game
