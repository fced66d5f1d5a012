#include "engine/ui/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>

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
constexpr int kGlyphSlots = kLastCodepoint - kFirstCodepoint + 1;
constexpr int kAsciiCount = 127 - 32;  // space .. tilde
constexpr int kLatin1First = 160;      // no-break space .. y-diaeresis
constexpr int kLatin1Count = 256 - 160;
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
  char32_t cp = lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const std::size_t at = i + k;
    if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(s[at]) & 0x3F);
  }
  i += extra + 1;
  return cp;
}

std::vector<std::string> SplitParagraphs(std::string_view text) {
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
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  std::vector<stbtt_packedchar> glyphs = std::vector<stbtt_packedchar>(kGlyphSlots);
  std::vector<bool> present = std::vector<bool>(kGlyphSlots, false);
  float scale = 0.0f;  // font units to baked pixels
  float ascent = 0.0f;
  float descent = 0.0f;
  float lineGap = 0.0f;

  int Slot(char32_t cp) const {
    if (cp == U'\t') cp = U' ';
    const int c = static_cast<int>(cp);
    if (c >= kFirstCodepoint && c <= kLastCodepoint && present[c - kFirstCodepoint]) {
      return c - kFirstCodepoint;
    }
    return static_cast<int>(kReplacement) - kFirstCodepoint;
  }
  static int SlotCodepoint(int slot) { return slot + kFirstCodepoint; }
};

Font::Font(std::unique_ptr<Impl> impl, float bakeSize)
    : impl_(std::move(impl)), bakeSize_(bakeSize) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file, float bakeSize) {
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
  std::shared_ptr<Font> font(new Font(std::move(impl), std::max(8.0f, bakeSize)));
  if (!font->Bake()) {
    Log::Error(fmt::format("font {} does not fit an atlas at {} px", file.string(), bakeSize));
    return nullptr;
  }
  return font;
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
    d.tried = true;
    d.font = Load(kDefaultFile);
    if (!d.font) Log::Error("no default font: texts are not drawn (install fonts-dejavu-core)");
  }
  return d.font;
}

void Font::SetDefault(std::shared_ptr<Font> font) {
  TheDefault().font = std::move(font);
  TheDefault().tried = true;
}

bool Font::Bake() {
  Impl& f = *impl_;
  f.scale = stbtt_ScaleForPixelHeight(&f.info, bakeSize_);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &lineGap);
  f.ascent = ascent * f.scale;
  f.descent = descent * f.scale;
  f.lineGap = lineGap * f.scale;

  static constexpr int kSizes[][2] = {{512, 512}, {1024, 512}, {1024, 1024}, {2048, 2048}};
  for (const auto& size : kSizes) {
    const int w = size[0], h = size[1];
    std::vector<unsigned char> alpha(static_cast<std::size_t>(w) * h);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, alpha.data(), w, h, 0, 1, nullptr)) return false;
    stbtt_PackSetOversampling(&pack, 1, 1);
    stbtt_pack_range ranges[2] = {};
    ranges[0].font_size = bakeSize_;
    ranges[0].first_unicode_codepoint_in_range = kFirstCodepoint;
    ranges[0].num_chars = kAsciiCount;
    ranges[0].chardata_for_range = &f.glyphs[0];
    ranges[1].font_size = bakeSize_;
    ranges[1].first_unicode_codepoint_in_range = kLatin1First;
    ranges[1].num_chars = kLatin1Count;
    ranges[1].chardata_for_range = &f.glyphs[kLatin1First - kFirstCodepoint];
    const int fitted = stbtt_PackFontRanges(&pack, f.data.data(), 0, ranges, 2);
    stbtt_PackEnd(&pack);
    if (!fitted) continue;

    for (int slot = 0; slot < kGlyphSlots; ++slot) {
      const int cp = Impl::SlotCodepoint(slot);
      const bool packed = cp < kFirstCodepoint + kAsciiCount || cp >= kLatin1First;
      f.present[slot] = packed && stbtt_FindGlyphIndex(&f.info, cp) != 0;
    }
    atlas_.width = w;
    atlas_.height = h;
    atlas_.rgba.assign(alpha.size() * 4, 255);
    for (std::size_t i = 0; i < alpha.size(); ++i) atlas_.rgba[i * 4 + 3] = alpha[i];
    ++atlas_.version;
    return true;
  }
  return false;
}

float Font::Ascent(float fontSize) const {
  return impl_->ascent * fontSize / bakeSize_;
}

float Font::Descent(float fontSize) const {
  return impl_->descent * fontSize / bakeSize_;
}

float Font::LineHeight(float fontSize) const {
  const Impl& f = *impl_;
  return (f.ascent - f.descent + f.lineGap) * fontSize / bakeSize_;
}

float Font::MeasureWidth(std::string_view text, float fontSize) const {
  const Impl& f = *impl_;
  float pen = 0.0f;
  int previous = 0;
  for (std::size_t i = 0; i < text.size();) {
    const int cp = Impl::SlotCodepoint(f.Slot(NextCodepoint(text, i)));
    if (previous) pen += stbtt_GetCodepointKernAdvance(&f.info, previous, cp) * f.scale;
    pen += f.glyphs[cp - kFirstCodepoint].xadvance;
    previous = cp;
  }
  return pen * fontSize / bakeSize_;
}

std::vector<std::string> Font::WrapLines(std::string_view text, float fontSize,
                                         float maxWidth) const {
  std::vector<std::string> lines;
  for (const std::string& paragraph : SplitParagraphs(text)) {
    std::string line;
    std::size_t start = 0;
    while (start <= paragraph.size()) {
      std::size_t end = paragraph.find(' ', start);
      if (end == std::string::npos) end = paragraph.size();
      const std::string word = paragraph.substr(start, end - start);
      std::string longer = line.empty() ? word : line + " " + word;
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
                      std::vector<GlyphBox>& out) const {
  const Impl& f = *impl_;
  const float u = fontSize / bakeSize_;
  const glm::vec2 atlasSize(static_cast<float>(atlas_.width), static_cast<float>(atlas_.height));
  float pen = baselineStart.x;
  int previous = 0;
  for (std::size_t i = 0; i < text.size();) {
    const int slot = f.Slot(NextCodepoint(text, i));
    const int cp = Impl::SlotCodepoint(slot);
    if (previous) pen += stbtt_GetCodepointKernAdvance(&f.info, previous, cp) * f.scale * u;
    const stbtt_packedchar& g = f.glyphs[slot];
    if (g.x1 > g.x0 && g.y1 > g.y0) {
      GlyphBox box;
      box.min = {pen + g.xoff * u, baselineStart.y - g.yoff2 * u};
      box.max = {pen + g.xoff2 * u, baselineStart.y - g.yoff * u};
      box.uvMin = glm::vec2(g.x0, g.y0) / atlasSize;
      box.uvMax = glm::vec2(g.x1, g.y1) / atlasSize;
      out.push_back(box);
    }
    pen += g.xadvance * u;
    previous = cp;
  }
}

}  // namespace eng
