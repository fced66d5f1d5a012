#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

// A string drawn in the rectangle: `fontSize` canvas units per em (its glyphs
// rasterised at the window's pixel size, so it stays sharp when scaled), lines
// broken at the rectangle's width (unless `wrap` is off) and at '\n', placed
// by `alignment`. Lines that do not fit run past the rectangle.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 32.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;
  bool wrap = true;
  std::shared_ptr<Font> font;  // null: Font::Default()

  const Font* activeFont() const;
  // The lines as laid out in a rectangle `width` units wide.
  const std::vector<std::string>& Lines(float width) const;

  void AppendQuads(const UiFrame& frame, const Rect& clip, UiDrawList& out) const override;

 private:
  // The glyphs in local units, laid out again only when something changed.
  const std::vector<Font::GlyphBox>& Glyphs(const Font& f, const Rect& r,
                                            float pixelsPerUnit) const;
  float FirstBaseline(const Font& f, const Rect& r, std::size_t lineCount) const;
  float LineStart(const Rect& r, float lineWidth) const;

  struct LayoutCache {
    std::string text;
    const Font* font = nullptr;
    float fontSize = 0.0f;
    float width = 0.0f;
    bool wrap = true;
    std::vector<std::string> lines;
  };
  struct GlyphCache {
    std::string text;
    const Font* font = nullptr;
    float fontSize = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 0.0f;
    bool wrap = true;
    Rect rect;
    float pixelsPerUnit = 0.0f;
    std::vector<Font::GlyphBox> boxes;
  };
  mutable LayoutCache cache_;
  mutable GlyphCache glyphs_;
};

}  // namespace eng
