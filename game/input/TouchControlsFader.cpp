/*
 * Watches which kind of pointer went down last and moves one shared fade value towards its target,
 * passing it to the looks below only on frames when it changes.
 */
#include "game/input/TouchControlsFader.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/TouchEmulation.h"
#include "game/input/TouchControlLook.h"

namespace game {

void TouchControlsFader::Update() {
  NoteLastPress();
  const float target = fading_ ? fadedAlpha : 1.0f;
  // An exact comparison is enough, since both branches below end by assigning the target itself.
  if (fade_ == target) return;
  if (!fading_ || seconds <= 0.0f) {
    fade_ = target;  // a finger wants its controls now
  } else {
    // With fadedAlpha 0 and seconds 0.3, a frame of 0.03 s takes off 0.1, so the full fade lasts
    // ten such frames.
    const float step = (1.0f - fadedAlpha) * eng::Time::unscaledDeltaTime / seconds;
    fade_ = std::max(fade_ - step, target);
  }
  ApplyFade();
}

void TouchControlsFader::NoteLastPress() {
  const eng::PointerQueue& pointers = eng::Input::pointers();
  if (pointers.downCount() == downsSeen_) return;
  downsSeen_ = pointers.downCount();
  fading_ = eng::TouchEmulation::IsEmulatedPointer(pointers.lastDownId());
}

void TouchControlsFader::ApplyFade() {
  for (TouchControlLook* look : gameObject()->GetComponentsInChildren<TouchControlLook>(true)) {
    look->SetFade(fade_);
  }
}

}  // namespace game
