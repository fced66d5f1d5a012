#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

void Image::AppendQuads(const UiFrame& frame, const Rect& clip, UiDrawList& out) const {
  const glm::vec4 c = drawColor();
  if (c.a <= 0.0f) return;
  if (type == Type::Filled && fillAmount_ <= 0.0f) return;
  const Rect r = frame.screenRect();
  UiQuad quad;
  quad.min = r.min;
  quad.max = r.max;
  quad.uvMin = sprite.uvMin;
  quad.uvMax = sprite.uvMax;
  quad.color = c;
  quad.texture = sprite.texture.get();
  if (type == Type::Filled) ApplyFill(quad);
  AddClipped(out, quad, clip);
}

void Image::ApplyFill(UiQuad& quad) const {
  const float f = fillAmount_;
  if (fillMethod == FillMethod::Horizontal) {
    const float w = (quad.max.x - quad.min.x) * (1.0f - f);
    const float uw = (quad.uvMax.x - quad.uvMin.x) * (1.0f - f);
    if (fillOrigin == 0) {
      quad.max.x -= w;
      quad.uvMax.x -= uw;
    } else {
      quad.min.x += w;
      quad.uvMin.x += uw;
    }
    return;
  }
  // Window y grows downward, as does v: the bottom is max on both.
  const float h = (quad.max.y - quad.min.y) * (1.0f - f);
  const float vh = (quad.uvMax.y - quad.uvMin.y) * (1.0f - f);
  if (fillOrigin == 0) {
    quad.min.y += h;
    quad.uvMin.y += vh;
  } else {
    quad.max.y -= h;
    quad.uvMax.y -= vh;
  }
}

}  // namespace eng
