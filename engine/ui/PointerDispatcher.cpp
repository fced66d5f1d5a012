/*
 * Follows each pointer from press to release and sends down, drag, up and click to the handlers
 * found under it. The state kept per pointer id remembers which object took the press and which
 * takes drags, so later events go there wherever the pointer is. A drag that belongs to another
 * object ends the press without a click.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiEvents.h"

namespace eng {

void PointerDispatcher::Dispatch(const PointerEvent& event) {
  PointerEventData& p = pointers_[event.id];
  p.pointerId = event.id;
  switch (event.type) {
    case PointerEvent::Type::Down:
      // A second down without an up: the first press was lost, so it ends without a click.
      if (p.pressed) Up(p, p.position, false);
      Down(p, event.position);
      break;
    case PointerEvent::Type::Move:
      Move(p, event.position);
      break;
    case PointerEvent::Type::Up:
      if (p.pressed) {
        // The last stretch counts as a move first, so it can still drag, or cancel the click,
        // before the release.
        if (event.position != p.position) Move(p, event.position);
        Up(p, event.position, true);
      }
      // The entry goes even without a press, so Find returns null until the pointer's next event.
      pointers_.erase(event.id);
      break;
  }
}

const PointerEventData* PointerDispatcher::Find(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

bool PointerDispatcher::IsPressing(int pointerId) const {
  const PointerEventData* p = Find(pointerId);
  return p && p->pressed;
}

void PointerDispatcher::Down(PointerEventData& p, glm::vec2 position) {
  p.position = position;
  p.pressPosition = position;
  p.delta = glm::vec2(0.0f);
  p.pressed = true;
  p.dragging = false;
  p.eligibleForClick = true;
  SceneObject* hit = raycast_(position);
  p.pointerEnter = hit;
  p.pointerDrag = UiEvents::FindHandler<IDragHandler>(hit);
  SceneObject* press = UiEvents::FindHandler<IPointerDownHandler>(hit);
  // An object that handles only clicks still becomes the press target, but gets no down call.
  p.pointerPress = press ? press : UiEvents::FindHandler<IPointerClickHandler>(hit);
  if (press) UiEvents::Execute<IPointerDownHandler>(press, [&](auto& h) { h.OnPointerDown(p); });
}

void PointerDispatcher::Move(PointerEventData& p, glm::vec2 position) {
  p.delta = position - p.position;
  p.position = position;
  if (!p.pressed) return;
  if (p.delta == glm::vec2(0.0f) || !p.pointerDrag) return;
  // Distance is measured from the press, so with a threshold of 10 three moves of 4 start a drag
  // on the third. That first OnDrag carries a delta of 4, not 12.
  if (!p.dragging && !ShouldDrag(p)) return;
  p.dragging = true;
  // A button inside a draggable list gets its up here and then no click, while the list takes the
  // drag.
  if (p.pointerPress && p.pointerPress != p.pointerDrag) CancelPress(p);
  UiEvents::Execute<IDragHandler>(p.pointerDrag.get(), [&](auto& h) { h.OnDrag(p); });
}

void PointerDispatcher::Up(PointerEventData& p, glm::vec2 position, bool allowClick) {
  p.position = position;
  p.pointerEnter = raycast_(position);
  SceneObject* press = p.pointerPress.get();
  if (press) UiEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(p); });
  SceneObject* clickTarget = UiEvents::FindHandler<IPointerClickHandler>(p.pointerEnter.get());
  // The release must land on the pressed object or on a child whose click handler resolves to it.
  // The up call comes before the click.
  if (allowClick && p.eligibleForClick && press && press == clickTarget) {
    UiEvents::Execute<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(p); });
  }
  p.pressed = false;
  p.dragging = false;
  p.eligibleForClick = false;
  p.pointerPress = nullptr;
  p.pointerDrag = nullptr;
}

bool PointerDispatcher::ShouldDrag(const PointerEventData& p) const {
  // With one object taking both there is no press to protect, so it drags at the first movement
  // and can still be clicked.
  if (p.pointerDrag == p.pointerPress) return true;
  return glm::length(p.position - p.pressPosition) >= dragThreshold;
}

void PointerDispatcher::CancelPress(PointerEventData& p) {
  SceneObject* press = p.pointerPress.get();
  UiEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(p); });
  p.eligibleForClick = false;
  // Cleared so that the later release does not send a second up.
  p.pointerPress = nullptr;
}

}  // namespace eng
