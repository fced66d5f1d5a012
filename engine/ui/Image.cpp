/*
 * Turns an image into quads in window pixels: one for a simple or filled picture, up to nine for a
 * sliced one. Filling and slicing settle positions and uv first; each quad then goes through the
 * shared clipping step, so a clip crops the finished shape.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Image::SetFillAmount(float amount) {
  // std::clamp would let NaN through, so non-finite amounts, infinity included, become 0.
  fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

void Image::AppendQuads(const UiFrame& frame, const Rect& clip, UiDrawList& out) const {
  const glm::vec4 c = drawColor();
  if (c.a <= 0.0f) return;
  if (type == Type::Filled && fillAmount_ <= 0.0f) return;
  // Without a texture there is no border to keep, so a sliced image falls through to the plain
  // quad.
  if (type == Type::Sliced && sprite.texture) {
    AppendSliced(frame, clip, c, out);
    return;
  }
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

void Image::AppendSliced(const UiFrame& frame, const Rect& clip, const glm::vec4& colour,
                         UiDrawList& out) const {
  const Rect r = frame.screenRect();
  const glm::vec2 texels(static_cast<float>(sprite.texture->width),
                         static_cast<float>(sprite.texture->height));
  // Window y and v both grow downward: the top border is at the low end of each.
  const glm::vec2 lowTexels{sprite.border.x, sprite.border.w};
  const glm::vec2 highTexels{sprite.border.z, sprite.border.y};
  glm::vec2 low = lowTexels * borderScale * glm::abs(frame.scale);
  glm::vec2 high = highTexels * borderScale * glm::abs(frame.scale);
  // A rectangle smaller than its borders shares itself out between them.
  const glm::vec2 size = r.size();
  for (int axis = 0; axis < 2; ++axis) {
    const float both = low[axis] + high[axis];
    if (both > size[axis] && both > 0.0f) {
      // Borders of 30 and 10 on a side 20 long become 15 and 5, so they meet without overlapping.
      // Their uv below still spans the full border.
      low[axis] *= size[axis] / both;
      high[axis] *= size[axis] / both;
    }
  }
  const glm::vec2 uvSpan = sprite.uvMax - sprite.uvMin;
  // Each entry pairs a window position with its uv. A 16-texel border on a 64-texel texture with
  // uv 0..1 cuts at 0.25 and 0.75. The sign makes the border step inward when the uv runs
  // backwards, as in a mirrored sprite.
  const glm::vec2 xs[4] = {{r.min.x, sprite.uvMin.x},
                           {r.min.x + low.x, sprite.uvMin.x + lowTexels.x / texels.x * glm::sign(uvSpan.x)},
                           {r.max.x - high.x, sprite.uvMax.x - highTexels.x / texels.x * glm::sign(uvSpan.x)},
                           {r.max.x, sprite.uvMax.x}};
  const glm::vec2 ys[4] = {{r.min.y, sprite.uvMin.y},
                           {r.min.y + low.y, sprite.uvMin.y + lowTexels.y / texels.y * glm::sign(uvSpan.y)},
                           {r.max.y - high.y, sprite.uvMax.y - highTexels.y / texels.y * glm::sign(uvSpan.y)},
                           {r.max.y, sprite.uvMax.y}};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      UiQuad quad;
      quad.min = {xs[col].x, ys[row].x};
      quad.max = {xs[col + 1].x, ys[row + 1].x};
      // A border of zero, or a middle squeezed out by the borders, leaves cells with no area.
      if (quad.max.x <= quad.min.x || quad.max.y <= quad.min.y) continue;
      quad.uvMin = {xs[col].y, ys[row].y};
      quad.uvMax = {xs[col + 1].y, ys[row + 1].y};
      quad.color = colour;
      quad.texture = sprite.texture.get();
      AddClipped(out, quad, clip);
    }
  }
}

void Image::ApplyFill(UiQuad& quad) const {
  const float f = fillAmount_;
  if (fillMethod == FillMethod::Horizontal) {
    // The part to cut away: 200 wide at a fill of 0.25 loses 150. The uv loses the same fraction,
    // which keeps the picture's scale.
    const float w = (quad.max.x - quad.min.x) * (1.0f - f);
    const float uw = (quad.uvMax.x - quad.uvMin.x) * (1.0f - f);
    // Any origin other than 0 counts as 1.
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
    // Moving the top edge down keeps the bottom part.
    quad.min.y += h;
    quad.uvMin.y += vh;
  } else {
    quad.max.y -= h;
    quad.uvMax.y -= vh;
  }
}

}  // namespace eng
