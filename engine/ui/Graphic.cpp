/*
 * Finds a graphic's rectangle and crops quads to a clip area before they reach the draw list.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

void Graphic::AddClipped(UiDrawList& out, UiQuad quad, const Rect& clip) {
  const Rect box{quad.min, quad.max};
  const Rect kept = box.Intersect(clip);
  if (kept.empty()) return;
  if (kept != box) {
    const glm::vec2 uvPerPixel = (quad.uvMax - quad.uvMin) / box.size();
    // Each edge's uv moves with it: a quad 100 wide cut to its left 50 keeps the first half of its
    // uv span.
    quad.uvMin += (kept.min - box.min) * uvPerPixel;
    quad.uvMax -= (box.max - kept.max) * uvPerPixel;
    quad.min = kept.min;
    quad.max = kept.max;
  }
  out.Add(quad);
}

}  // namespace eng
