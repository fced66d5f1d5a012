/*
 * Turns a finger's position into a knob offset within the rim and a unit direction in the input
 * manager's `dir`. Pointer events place the knob directly, whereas Update handles the glide home
 * and the arrows. `returnToStartPos` links the two: a press clears it, a release sets it, and
 * ReturnToStart clears it once the knob is at rest.
 */
#include "game/input/UIJoystick.h"

#include <algorithm>
#include <limits>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "game/input/InputManager.h"

namespace game {

namespace {

// An exact diagonal has about 0.707 on both axes, just over this, so two arrows light together
// there.
constexpr float kArrowThreshold = 0.7f;

void Show(const eng::Ref<eng::SceneObject>& arrow, bool shown) {
  if (arrow) arrow->SetActive(shown);
}

}  // namespace

void UIJoystick::OnEnable() {
  inputmanager = eng::FindObjectOfType<InputManager>();
  // Makes a knob left off its rest point glide home after the stick is shown again.
  returnToStartPos = true;
  parentRect = GetComponent<eng::RectTransform>();
  if (handle && parentRect) handle->SetParent(parentRect.get(), true);
}

void UIJoystick::OnDisable() {
  if (returnToStartPos) return;
  if (handle) handle->anchoredPosition = glm::vec2(0.0f);
  if (inputmanager) inputmanager->dir = glm::vec2(0.0f);
}

void UIJoystick::OnPointerDown(eng::PointerEventData& eventData) {
  returnToStartPos = false;
  PlaceKnob(eventData);
}

void UIJoystick::OnDrag(eng::PointerEventData& eventData) {
  PlaceKnob(eventData);
}

void UIJoystick::OnPointerUp(eng::PointerEventData& /*eventData*/) {
  // The direction stays until the next frame's return clears it.
  returnToStartPos = true;
}

void UIJoystick::Update() {
  // ReturnToStart and ShowArrows use the manager without a check of their own and rely on this
  // one.
  if (!inputmanager) return;
  // Done before the arrows, so they go dark in the same frame that the direction is cleared.
  if (returnToStartPos) ReturnToStart();
  ShowArrows();
}

glm::vec2 UIJoystick::Coordinates() const {
  if (!handle) return glm::vec2(0.0f);
  const glm::vec2 knob = handle->anchoredPosition;
  if (glm::length(knob) >= radius) return InputManager::Normalised(knob);
  return knob / radius;
}

// Puts the knob under the finger, then pulls it back to the rim if needed: with radius 40, an
// offset of (60, 80) has length 100 and becomes (24, 32). If the screen point can't be converted,
// the knob's present offset is used. The caller must have checked `handle`.
glm::vec2 UIJoystick::KnobOffset(const eng::PointerEventData& eventData) {
  glm::vec2 world;
  if (parentRect && parentRect->ScreenPointToWorldPointInRectangle(eventData.position, world)) {
    handle->SetPosition(world);
  }
  glm::vec2 offset = handle->anchoredPosition;
  if (glm::length(offset) > radius) {
    offset = glm::normalize(offset) * radius;
    handle->anchoredPosition = offset;
  }
  return offset;
}

void UIJoystick::PlaceKnob(const eng::PointerEventData& eventData) {
  if (!handle) return;
  const glm::vec2 offset = KnobOffset(eventData);
  handle->anchoredPosition = offset;
  if (inputmanager) inputmanager->dir = InputManager::Normalised(offset);
}

void UIJoystick::ReturnToStart() {
  if (!handle) return;
  const glm::vec2 knob = handle->anchoredPosition;
  if (glm::length(knob) <= std::numeric_limits<float>::denorm_min()) {
    returnToStartPos = false;
    return;
  }
  // At most the whole way in one frame: a stalled frame must not throw the
  // knob past its rest point.
  const float step = std::min(autoReturnSpeed * eng::Time::deltaTime, 1.0f);
  // Covers a share of the remaining way, so the glide slows near the end: at speed 8, a frame of
  // 0.05 s takes 0.4 of it, and an offset of 40 becomes 24.
  handle->anchoredPosition = knob - knob * step;
  inputmanager->dir = glm::vec2(0.0f);
}

void UIJoystick::ShowArrows() {
  const glm::vec2 d = inputmanager->dir;
  Show(right, d.x > kArrowThreshold);
  Show(left, d.x < -kArrowThreshold);
  Show(top, d.y > kArrowThreshold);
  Show(down, d.y < -kArrowThreshold);
}

}  // namespace game
