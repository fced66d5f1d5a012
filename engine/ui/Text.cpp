/*
 * Lays out a string in its rectangle and emits one clipped quad per glyph. AppendQuads asks Glyphs
 * for boxes in local units, which takes its broken lines from Lines; each of the two keeps its
 * last result and redoes the work only when an input differs. Any new field that affects layout
 * must therefore join the matching cache comparison, or old glyphs stay on screen.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <limits>

namespace eng {

namespace {

// 0 left, 1 centre, 2 right
int Column(TextAnchor a) {
  // Relies on TextAnchor listing its values in rows of three: MiddleRight is 5, so its column is 5
  // % 3 = 2 and its row 5 / 3 = 1.
  return static_cast<int>(a) % 3;
}
// 0 upper, 1 middle, 2 lower
int Row(TextAnchor a) {
  return static_cast<int>(a) / 3;
}

}  // namespace

const Font* Text::activeFont() const {
  if (font) return font.get();
  return Font::Default().get();
}

// The returned reference points into the cache, so a later call with other inputs changes its
// contents. Width is compared only while wrapping, as it has no effect otherwise.
const std::vector<std::string>& Text::Lines(float width) const {
  const Font* f = activeFont();
  LayoutCache& c = cache_;
  const bool same = c.font == f && c.text == text && c.fontSize == fontSize && c.wrap == wrap &&
                    (!wrap || c.width == width);
  if (same) return c.lines;
  c = {text, f, fontSize, width, wrap, {}};
  if (f) {
    const float limit = wrap ? width : std::numeric_limits<float>::infinity();
    c.lines = f->WrapLines(text, fontSize, limit);
  }
  return c.lines;
}

void Text::AppendQuads(const UiFrame& frame, const Rect& clip, UiDrawList& out) const {
  const glm::vec4 color = drawColor();
  const Font* f = activeFont();
  if (color.a <= 0.0f || text.empty() || !f) return;
  for (const Font::GlyphBox& g : Glyphs(*f, frame.local, frame.scale.y)) {
    UiQuad quad;
    // Whole pixels, so each texel of the raster lands on one pixel of the window.
    const glm::vec2 topLeft = frame.LocalToScreen({g.min.x, g.max.y});
    const glm::vec2 size = frame.LocalToScreen({g.max.x, g.min.y}) - topLeft;
    // Corner and size are rounded separately, so a glyph keeps its pixel size wherever it stands:
    // 7.3 wide at 10.4 covers 10..17, where rounding both edges would give 10..18.
    quad.min = glm::round(topLeft);
    quad.max = quad.min + glm::round(size);
    quad.uvMin = g.uvMin;
    quad.uvMax = g.uvMax;
    quad.color = color;
    quad.texture = g.page;
    AddClipped(out, quad, clip);
  }
}

const std::vector<Font::GlyphBox>& Text::Glyphs(const Font& f, const Rect& r,
                                               float pixelsPerUnit) const {
  GlyphCache& g = glyphs_;
  const bool same = g.font == &f && g.rect == r && g.text == text && g.fontSize == fontSize &&
                    g.alignment == alignment && g.lineSpacing == lineSpacing && g.wrap == wrap &&
                    g.pixelsPerUnit == pixelsPerUnit;
  if (same) return g.boxes;
  // Storing the new key also empties the boxes, which the loop below fills line by line.
  g = {text, &f, fontSize, alignment, lineSpacing, wrap, r, pixelsPerUnit, {}};
  const std::vector<std::string>& lines = Lines(r.width());
  const float lineHeight = f.LineHeight(fontSize) * lineSpacing;
  float baseline = FirstBaseline(f, r, lines.size());
  for (const std::string& line : lines) {
    f.LayoutLine(line, {LineStart(r, f.MeasureWidth(line, fontSize)), baseline}, fontSize, g.boxes,
                 pixelsPerUnit);
    baseline -= lineHeight;
  }
  return g.boxes;
}

float Text::FirstBaseline(const Font& f, const Rect& r, std::size_t lineCount) const {
  const float ascent = f.Ascent(fontSize);
  const float descent = f.Descent(fontSize);
  const float between = f.LineHeight(fontSize) * lineSpacing;
  // The block runs from the top of the first line to the bottom of the last. With ascent 24,
  // descent -8 and 40 between two lines it is 72, so centring on 0 puts the baselines at 12 and
  // -28. lineCount must be at least 1, since the subtraction is unsigned.
  const float block = ascent - descent + between * static_cast<float>(lineCount - 1);
  switch (Row(alignment)) {
    case 0:
      return r.max.y - ascent;
    case 1:
      return r.center().y + block * 0.5f - ascent;
    default:
      return r.min.y + block - ascent;
  }
}

float Text::LineStart(const Rect& r, float lineWidth) const {
  switch (Column(alignment)) {
    case 0:
      return r.min.x;
    case 1:
      return r.center().x - lineWidth * 0.5f;
    default:
      return r.max.x - lineWidth;
  }
}

}  // namespace eng
