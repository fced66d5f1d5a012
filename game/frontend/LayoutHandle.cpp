#include "game/frontend/LayoutHandle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/LayoutEditor.h"

namespace game {

void LayoutHandle::OnPointerDown(eng::PointerEventData& eventData) {
  auto* rect = GetComponent<eng::RectTransform>();
  if (held_ || !rect) return;
  held_ = true;
  pointerId_ = eventData.pointerId;
  // Keeps the centre from jumping to the finger: centre 500 pressed at 520 stores -20, so a drag
  // to 620 puts it at 600.
  grab_ = rect->position() - eventData.position;
  if (editor) editor->Select(index);
}

void LayoutHandle::OnDrag(eng::PointerEventData& eventData) {
  auto* rect = GetComponent<eng::RectTransform>();
  if (!held_ || eventData.pointerId != pointerId_ || !rect) return;
  glm::vec2 to = eventData.position + grab_;
  if (const eng::RectTransform* parent = rect->parentRect()) {
    const eng::Rect area = parent->screenRect();
    to = glm::clamp(to, area.min, area.max);
  }
  rect->SetPosition(to);
  if (editor) editor->Moved(index);
}

void LayoutHandle::OnPointerUp(eng::PointerEventData& eventData) {
  if (eventData.pointerId == pointerId_) held_ = false;
}

}  // namespace game
