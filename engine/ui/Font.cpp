/*
 * Loads a font with stb_truetype, measures and wraps UTF-8 text, and turns a line of it into
 * textured quads. Measuring and layout both decode a character, map it to a glyph slot and move
 * the pen by kerning plus advance, so a measured width agrees with the drawn one. Layout also asks
 * for the slot's raster at the wanted pixel size: the first request draws it into an atlas page,
 * later ones reuse it. Metrics are fixed at load, while rasters and pages grow afterwards, even
 * through const methods.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <unordered_map>

// The only place that compiles stb_truetype; kept static so that no other
// library's copy can clash with it.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr int kFirstCodepoint = 32;
constexpr int kLastCodepoint = 255;
// Codes 32 to 255 make 224 slots. Those from 127 to 159 have slots too, but Load leaves them
// marked absent.
constexpr int kGlyphSlots = kLastCodepoint - kFirstCodepoint + 1;
constexpr int kAsciiEnd = 127;     // space .. tilde
constexpr int kLatin1First = 160;  // no-break space .. y-diaeresis
constexpr int kPadding = 1;        // texels between glyphs, so filtering never bleeds
constexpr char32_t kReplacement = U'?';

// Decodes one UTF-8 sequence at `i` and moves past it; a broken one gives
// the replacement and skips a byte.
char32_t NextCodepoint(std::string_view s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  int extra = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
  } else {
    ++i;
    return kReplacement;
  }
  // Keeps the lead byte's payload bits: mask 0x1F, 0x0F or 0x07 for one, two or three bytes to
  // follow. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
  char32_t cp = lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const std::size_t at = i + k;
    if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so a good character right after a cut-off sequence is still
      // read.
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(s[at]) & 0x3F);
  }
  i += extra + 1;
  return cp;
}

std::vector<std::string> SplitParagraphs(std::string_view text) {
  // Starting with one entry makes empty text one empty paragraph, and a final line break adds an
  // empty last one.
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\n') {
      out.emplace_back();
    } else if (c != '\r') {
      out.back().push_back(c);
    }
  }
  return out;
}

}  // namespace

struct Font::Impl {
  // `info` points into these bytes, so they must stay in place as long as the font is used.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  std::vector<bool> present = std::vector<bool>(kGlyphSlots, false);
  std::vector<float> advance = std::vector<float>(kGlyphSlots, 0.0f);  // ems
  float em = 0.0f;  // font units to ems
  float ascent = 0.0f;
  float descent = 0.0f;
  float lineGap = 0.0f;

  // A glyph at one pixel size: where it sits in its page, and its offset from
  // the pen (pixels, y down) as stb_truetype gives it.
  struct Raster {
    int page = -1;  // -1: nothing to draw (a space)
    int x = 0, y = 0, w = 0, h = 0;
    int left = 0, top = 0;
  };
  mutable std::unordered_map<std::uint32_t, Raster> rasters;
  // Held by pointer, so a GlyphBox's page stays valid when the vector grows.
  mutable std::vector<std::unique_ptr<Texture>> pages;
  // The open shelf on the last page: its next free x, its top and the tallest cell on it so far.
  mutable int shelfX = 0, shelfY = 0, shelfHeight = 0;

  // The result can index the tables directly. A tab counts as a space, and a character out of
  // range or absent becomes '?', which Load has made sure the font has.
  int Slot(char32_t cp) const {
    if (cp == U'\t') cp = U' ';
    const int c = static_cast<int>(cp);
    if (c >= kFirstCodepoint && c <= kLastCodepoint && present[c - kFirstCodepoint]) {
      return c - kFirstCodepoint;
    }
    return static_cast<int>(kReplacement) - kFirstCodepoint;
  }
  static int SlotCodepoint(int slot) { return slot + kFirstCodepoint; }

  float Kern(int previous, int cp) const {
    // 0 means no previous character; no slot has that code.
    return previous ? stbtt_GetCodepointKernAdvance(&info, previous, cp) * em : 0.0f;
  }

  const Raster& Rasterise(int slot, int pixels) const {
    // LayoutLine caps the size at kLargestRaster, so it fits the low 16 bits and cannot run into
    // the slot.
    const auto key = static_cast<std::uint32_t>(slot) << 16 | static_cast<std::uint32_t>(pixels);
    auto found = rasters.find(key);
    if (found != rasters.end()) return found->second;
    Raster r;
    const int cp = SlotCodepoint(slot);
    const float scale = em * static_cast<float>(pixels);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&info, cp, scale, scale, &x0, &y0, &x1, &y1);
    r.w = x1 - x0;
    r.h = y1 - y0;
    r.left = x0;
    r.top = y0;
    if (r.w > 0 && r.h > 0 && Place(r)) {
      Texture& t = *pages[static_cast<std::size_t>(r.page)];
      std::vector<unsigned char> alpha(static_cast<std::size_t>(r.w) * r.h);
      stbtt_MakeCodepointBitmap(&info, alpha.data(), r.w, r.h, r.w, scale, scale, cp);
      for (int row = 0; row < r.h; ++row) {
        for (int col = 0; col < r.w; ++col) {
          // Only alpha is written; the colour bytes keep the white set in Place.
          const std::size_t at = (static_cast<std::size_t>(r.y + row) * t.width + r.x + col) * 4;
          t.rgba[at + 3] = alpha[static_cast<std::size_t>(row) * r.w + col];
        }
      }
      ++t.version;
    } else {
      // Stored as well, so a space or a glyph too large for a page is not tried again.
      r.page = -1;
    }
    // References into an unordered_map survive later inserts, so the result stays valid as other
    // glyphs are added.
    return rasters.emplace(key, r).first->second;
  }

  // Finds room on the open shelf, a new shelf or a new page.
  bool Place(Raster& r) const {
    const int w = r.w + kPadding, h = r.h + kPadding;
    // Refused before the shelf moves: a fresh page would be no larger.
    if (w > kPageSize || h > kPageSize) return false;
    // With shelfX at 1020, a cell 12 wide would end at 1032, past 1024, so a new shelf starts
    // below the tallest cell of this one.
    if (pages.empty() || shelfX + w > kPageSize) {
      shelfX = 0;
      shelfY += shelfHeight;
      shelfHeight = 0;
    }
    if (pages.empty() || shelfY + h > kPageSize) {
      auto t = std::make_unique<Texture>();
      t->width = t->height = kPageSize;
      t->rgba.assign(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 255);
      // White with zero alpha, so filtering at a glyph's edge mixes in no dark colour.
      for (std::size_t i = 3; i < t->rgba.size(); i += 4) t->rgba[i] = 0;
      pages.push_back(std::move(t));
      shelfX = shelfY = shelfHeight = 0;
    }
    r.page = static_cast<int>(pages.size()) - 1;
    r.x = shelfX;
    r.y = shelfY;
    shelfX += w;
    // Nothing lies below the open shelf yet, so it can still grow taller.
    shelfHeight = std::max(shelfHeight, h);
    return true;
  }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error(fmt::format("font not found: {}", file.string()));
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // stb_truetype trusts its input: only installed font files come here.
  const bool big = impl->data.size() >= 12;
  const int offset = big ? stbtt_GetFontOffsetForIndex(impl->data.data(), 0) : -1;
  if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
    Log::Error(fmt::format("not a TrueType font: {}", file.string()));
    return nullptr;
  }
  Impl& f = *impl;
  // At this scale ascent minus descent is 1, so the metrics below need only a multiply by
  // fontSize.
  f.em = stbtt_ScaleForPixelHeight(&f.info, 1.0f);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &lineGap);
  f.ascent = ascent * f.em;
  f.descent = descent * f.em;
  f.lineGap = lineGap * f.em;
  for (int slot = 0; slot < kGlyphSlots; ++slot) {
    const int cp = Impl::SlotCodepoint(slot);
    // The codes left out are control characters; they show as '?' even if the font has glyphs for
    // them.
    const bool inRange = cp < kAsciiEnd || cp >= kLatin1First;
    f.present[slot] = inRange && stbtt_FindGlyphIndex(&f.info, cp) != 0;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&f.info, cp, &advance, &bearing);
    f.advance[slot] = advance * f.em;
  }
  if (!f.present[kReplacement - kFirstCodepoint]) {
    Log::Error(fmt::format("font {} has no '?' to stand in for missing characters",
                           file.string()));
    return nullptr;
  }
  return std::shared_ptr<Font>(new Font(std::move(impl)));
}

namespace {

struct DefaultFont {
  std::shared_ptr<Font> font;
  bool tried = false;
};

DefaultFont& TheDefault() {
  static DefaultFont d;
  return d;
}

}  // namespace

std::shared_ptr<Font> Font::Default() {
  DefaultFont& d = TheDefault();
  if (!d.tried) {
    // Set before loading, so a missing file is looked for and reported once, not on each call.
    d.tried = true;
    d.font = Load(kDefaultFile);
    if (!d.font) Log::Error("no default font: texts are not drawn (install fonts-dejavu-core)");
  }
  return d.font;
}

void Font::SetDefault(std::shared_ptr<Font> font) {
  TheDefault().font = std::move(font);
  // Keeps Default from loading over this choice, also when the font given is null.
  TheDefault().tried = true;
}

std::size_t Font::pageCount() const {
  return impl_->pages.size();
}

const Texture& Font::page(std::size_t index) const {
  return *impl_->pages.at(index);
}

float Font::Ascent(float fontSize) const {
  return impl_->ascent * fontSize;
}

float Font::Descent(float fontSize) const {
  return impl_->descent * fontSize;
}

float Font::LineHeight(float fontSize) const {
  const Impl& f = *impl_;
  return (f.ascent - f.descent + f.lineGap) * fontSize;
}

// Sums in ems and scales once at the end. It makes no rasters, so measuring leaves the atlas as it
// was.
float Font::MeasureWidth(std::string_view text, float fontSize) const {
  const Impl& f = *impl_;
  float pen = 0.0f;
  int previous = 0;
  for (std::size_t i = 0; i < text.size();) {
    const int slot = f.Slot(NextCodepoint(text, i));
    const int cp = Impl::SlotCodepoint(slot);
    pen += f.Kern(previous, cp) + f.advance[slot];
    previous = cp;
  }
  return pen * fontSize;
}

std::vector<std::string> Font::WrapLines(std::string_view text, float fontSize,
                                         float maxWidth) const {
  std::vector<std::string> lines;
  for (const std::string& paragraph : SplitParagraphs(text)) {
    std::string line;
    std::size_t start = 0;
    // The test is <= so that an empty paragraph runs once and keeps its blank line.
    while (start <= paragraph.size()) {
      std::size_t end = paragraph.find(' ', start);
      if (end == std::string::npos) end = paragraph.size();
      const std::string word = paragraph.substr(start, end - start);
      std::string longer = line.empty() ? word : line + " " + word;
      // Tests the line with the next word added: if "one two" is too wide, "one" is closed and
      // "two" opens the next line.
      if (!line.empty() && MeasureWidth(longer, fontSize) > maxWidth) {
        lines.push_back(line);
        longer = word;
      }
      line = longer;
      start = end + 1;
    }
    lines.push_back(line);
  }
  return lines;
}

void Font::LayoutLine(std::string_view text, glm::vec2 baselineStart, float fontSize,
                      std::vector<GlyphBox>& out, float pixelsPerUnit) const {
  const Impl& f = *impl_;
  if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) pixelsPerUnit = 1.0f;
  const float wanted = fontSize * pixelsPerUnit;
  // The negated test also catches NaN. Below one pixel an em nothing is added to `out`.
  if (!(wanted >= 1.0f) || !std::isfinite(wanted)) return;
  // Size 20 at 1.5 pixels a unit gives 30 pixels, each texel 20/30 of a unit. Size 400 at 1 is
  // capped at 320, each texel 1.25 units.
  const int pixels = std::min(kLargestRaster, static_cast<int>(std::lround(wanted)));
  // Units per raster texel: the raster's own size, stretched only past the largest.
  const float unit = fontSize / static_cast<float>(pixels);
  const glm::vec2 pageSize(static_cast<float>(kPageSize));
  float pen = baselineStart.x;
  int previous = 0;
  for (std::size_t i = 0; i < text.size();) {
    const int slot = f.Slot(NextCodepoint(text, i));
    const int cp = Impl::SlotCodepoint(slot);
    pen += f.Kern(previous, cp) * fontSize;
    const Impl::Raster& r = f.Rasterise(slot, pixels);
    if (r.page >= 0) {
      GlyphBox box;
      // `top` counts downward from the baseline, so its sign flips: top -14 with height 14 gives a
      // box from the baseline to 14 texels above it.
      box.min = {pen + r.left * unit, baselineStart.y - (r.top + r.h) * unit};
      box.max = {box.min.x + r.w * unit, baselineStart.y - r.top * unit};
      box.uvMin = glm::vec2(r.x, r.y) / pageSize;
      box.uvMax = glm::vec2(r.x + r.w, r.y + r.h) / pageSize;
      box.page = f.pages[static_cast<std::size_t>(r.page)].get();
      out.push_back(box);
    }
    // The pen moves for spaces too, and by the font's own advance, not the raster's whole-pixel
    // width.
    pen += f.advance[slot] * fontSize;
    previous = cp;
  }
}

}  // namespace eng
