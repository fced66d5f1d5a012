/*
 * Moves the joystick under a landing finger and then passes that finger's events on to it, putting
 * it home at the release or when the zone is disabled. One pointer owns the stick at a time, and
 * events of others are ignored.
 */
#include "game/input/FloatingStickZone.h"

#include "engine/core/SceneObject.h"
#include "game/input/UIJoystick.h"

namespace game {

eng::RectTransform* FloatingStickZone::StickRect() const {
  return joystick ? joystick->GetComponent<eng::RectTransform>() : nullptr;
}

void FloatingStickZone::OnPointerDown(eng::PointerEventData& eventData) {
  eng::RectTransform* stick = StickRect();
  if (!stick || holding_ || !joystick->gameObject()->activeInHierarchy()) return;
  holding_ = true;
  pointerId_ = eventData.pointerId;
  // Read before the move below, which would otherwise overwrite the place GoHome restores.
  home_ = stick->anchoredPosition;
  stick->SetPosition(eventData.position);
  // Comes after the move, because the joystick measures its knob from where its own rect now lies.
  joystick->OnPointerDown(eventData);
}

void FloatingStickZone::OnDrag(eng::PointerEventData& eventData) {
  if (holding_ && eventData.pointerId == pointerId_ && joystick) joystick->OnDrag(eventData);
}

void FloatingStickZone::OnPointerUp(eng::PointerEventData& eventData) {
  if (!holding_ || eventData.pointerId != pointerId_) return;
  if (joystick) joystick->OnPointerUp(eventData);
  GoHome();
}

void FloatingStickZone::OnDisable() {
  if (holding_) GoHome();
}

void FloatingStickZone::GoHome() {
  holding_ = false;
  if (eng::RectTransform* stick = StickRect()) stick->anchoredPosition = home_;
}

}  // namespace game
