/*
 * Turns pointer events into a button's look and its click event. The set of pointer ids holding
 * the button decides whether it is pressed, and each change to that set is followed by a fresh
 * tint and scale.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"

namespace eng {

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Forgets held pointers, so switching back on does not show an old press.
  if (!interactable_) pressedBy_.clear();
  ApplyLook();
}

void Button::Click() {
  if (!isActiveAndEnabled() || !interactable_) return;
  onClick.Raise();
}

void Button::OnEnable() {
  ApplyLook();
}

void Button::OnDisable() {
  pressedBy_.clear();
  // Runs after the clear, so the rest scale comes back.
  ApplyScale();
  if (Graphic* g = targetGraphic.get()) g->SetTint(normalColor);
}

void Button::OnPointerDown(PointerEventData& eventData) {
  if (!interactable_) return;
  pressedBy_.insert(eventData.pointerId);
  ApplyLook();
}

void Button::OnPointerUp(PointerEventData& eventData) {
  pressedBy_.erase(eventData.pointerId);
  ApplyLook();
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
  Click();
}

void Button::ApplyScale() {
  const bool shrink = isPressed() && interactable_ && pressedScale != 1.0f;
  // Acts only on a change, so restScale_ never picks up a shrunk scale: rest 2 at 0.9 becomes 1.8,
  // then 2 again.
  if (shrink == shrunk_) return;
  Transform& t = transform();
  if (shrink) {
    restScale_ = t.localScale();
    t.SetLocalScale(restScale_ * glm::vec3(pressedScale, pressedScale, 1.0f));
  } else {
    t.SetLocalScale(restScale_);
  }
  shrunk_ = shrink;
}

void Button::ApplyLook() {
  ApplyScale();
  // A button made at run time may get its picture after it woke.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  Graphic* g = targetGraphic.get();
  if (!g) return;
  if (!interactable_) {
    g->SetTint(disabledColor);
  } else {
    g->SetTint(isPressed() ? pressedColor : normalColor);
  }
}

}  // namespace eng
