#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace eng {

// A TrueType font baked once into a glyph atlas (printable ASCII and
// Latin-1) at `bakeSize` pixels and scaled to any size when laid out. Text is
// UTF-8; characters outside the atlas show as '?'. Sizes and positions below
// are in the caller's units: `fontSize` of them make one em.
class Font {
 public:
  static constexpr const char* kDefaultFile =
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr float kDefaultBakeSize = 64.0f;

  // One glyph's quad: min is its bottom-left (y up), uv v = 0 at the atlas top.
  struct GlyphBox {
    glm::vec2 min;
    glm::vec2 max;
    glm::vec2 uvMin;
    glm::vec2 uvMax;
  };

  // Null (and a line) when the file cannot be read or is not a font.
  static std::shared_ptr<Font> Load(const std::filesystem::path& file,
                                    float bakeSize = kDefaultBakeSize);
  // DejaVu Sans Bold, loaded on first use; null if it is not installed.
  static std::shared_ptr<Font> Default();
  static void SetDefault(std::shared_ptr<Font> font);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const Texture& atlas() const { return atlas_; }
  float bakeSize() const { return bakeSize_; }

  float Ascent(float fontSize) const;
  float Descent(float fontSize) const;  // below the baseline, negative
  float LineHeight(float fontSize) const;
  float MeasureWidth(std::string_view text, float fontSize) const;
  // Splits at line breaks, and between words where a line would pass
  // maxWidth; a word longer than a line keeps a line of its own.
  std::vector<std::string> WrapLines(std::string_view text, float fontSize, float maxWidth) const;
  // The glyphs of one line with the pen starting at baselineStart (y up).
  void LayoutLine(std::string_view text, glm::vec2 baselineStart, float fontSize,
                  std::vector<GlyphBox>& out) const;

 private:
  struct Impl;
  Font(std::unique_ptr<Impl> impl, float bakeSize);
  bool Bake();

  std::unique_ptr<Impl> impl_;
  float bakeSize_;
  Texture atlas_;
};

}  // namespace eng
