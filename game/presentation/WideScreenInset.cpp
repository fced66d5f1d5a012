/*
 * Works the inset out again each LateUpdate from the parent's present size, so a change of window
 * shape is followed.
 */
#include "game/presentation/WideScreenInset.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace game {

void WideScreenInset::Start() {
  LateUpdate();
}

void WideScreenInset::LateUpdate() {
  auto* rect = GetComponent<eng::RectTransform>();
  eng::RectTransform* parent = rect ? rect->parentRect() : nullptr;
  if (!parent) return;
  const glm::vec2 size = parent->rect().size();
  const float extra = std::max(0.0f, size.x - size.y * aspect);
  // A 2000 by 900 parent has 400 to spare, so each side gives the full 48; at 1640 by 900 each
  // gives 20.
  const float side = std::min(most, extra * 0.5f);
  if (rect->sizeDelta.x != -2.0f * side) rect->sizeDelta.x = -2.0f * side;
}

}  // namespace game
