#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace eng {

// A TrueType or OpenType (CFF) font whose glyphs (printable ASCII and
// Latin-1) are rasterised at the pixel size they are drawn at, on first use,
// into atlas pages: a title and a footnote are both sharp, on any window.
// Text is UTF-8; characters outside that range show as '?'. Sizes and
// positions below are in the caller's units: `fontSize` of them make one em,
// and `pixelsPerUnit` says how many window pixels one unit covers.
class Font {
 public:
  static constexpr const char* kDefaultFile =
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  // Above this many pixels an em, glyphs are drawn enlarged from this size.
  static constexpr int kLargestRaster = 320;
  static constexpr int kPageSize = 1024;

  // One glyph's quad: min is its bottom-left (y up), uv v = 0 at the page top.
  struct GlyphBox {
    glm::vec2 min;
    glm::vec2 max;
    glm::vec2 uvMin;
    glm::vec2 uvMax;
    const Texture* page = nullptr;
  };

  // Null (and a line) when the file cannot be read or is not a font.
  static std::shared_ptr<Font> Load(const std::filesystem::path& file);
  // DejaVu Sans Bold, loaded on first use; null if it is not installed.
  static std::shared_ptr<Font> Default();
  static void SetDefault(std::shared_ptr<Font> font);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The atlas pages made so far (none before the first glyph is laid out).
  std::size_t pageCount() const;
  const Texture& page(std::size_t index) const;

  float Ascent(float fontSize) const;
  float Descent(float fontSize) const;  // below the baseline, negative
  float LineHeight(float fontSize) const;
  float MeasureWidth(std::string_view text, float fontSize) const;
  // Splits at line breaks, and between words where a line would pass
  // maxWidth; a word longer than a line keeps a line of its own.
  std::vector<std::string> WrapLines(std::string_view text, float fontSize, float maxWidth) const;
  // The glyphs of one line with the pen starting at baselineStart (y up),
  // rasterised for fontSize * pixelsPerUnit pixels an em.
  void LayoutLine(std::string_view text, glm::vec2 baselineStart, float fontSize,
                  std::vector<GlyphBox>& out, float pixelsPerUnit = 1.0f) const;

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
