/*
 * Checks text from font to screen: glyphs rasterised into texture pages, their layout into lines
 * and the quads that reach the draw list. A test makes one Text on the fixture's canvas, changes
 * its fields or the window size, and calls Build again to see the effect. Quads are measured in
 * window pixels, with y growing downwards. The font tests ask eng::Font directly, and the loading
 * test needs no engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/LogCapture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using eng::Rect;
using eng::Text;
using eng::TextAnchor;
using eng::UiDrawList;

// Starts inside out so that the first quad sets both corners. An empty list therefore gives a
// width of -2e9, which would pass an upper limit, so callers also need a check that quads exist or
// a lower limit.
Rect Bounds(const UiDrawList& list) {
  Rect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (const eng::UiQuad& q : list.quads) {
    r.min = glm::min(r.min, q.min);
    r.max = glm::max(r.max, q.max);
  }
  return r;
}

class TextTest : public UiFixture {
 protected:
  // The base class comes first because it makes the canvas. A fatal failure here keeps gtest from
  // running the test body, so the tests use the default font without a null check.
  void SetUp() override {
    UiFixture::SetUp();
    ASSERT_NE(eng::Font::Default(), nullptr) << "DejaVu Sans Bold is missing (fonts-dejavu-core)";
  }

  Text* MakeText(const std::string& s, glm::vec2 size, TextAnchor alignment, float fontSize = 40) {
    auto* text = MakeRect("Label", canvas, {0, 0}, size)->gameObject()->AddComponent<Text>();
    text->text = s;
    text->alignment = alignment;
    text->fontSize = fontSize;
    return text;
  }

  // Each call fills a fresh list, so quads of an earlier build are not counted again.
  UiDrawList Build() {
    UiDrawList list;
    ui.BuildDrawList(list);
    return list;
  }
};

TEST_F(TextTest, GlyphsAreRasterisedIntoAPageAtTheSizeTheyAreDrawn) {
  const auto font = eng::Font::Default();
  std::vector<eng::Font::GlyphBox> small, large;
  font->LayoutLine("H", {0, 0}, 40, small, 1.0f);
  font->LayoutLine("H", {0, 0}, 40, large, 3.0f);
  ASSERT_EQ(small.size(), 1u);
  ASSERT_EQ(large.size(), 1u);
  ASSERT_GE(font->pageCount(), 1u);
  const eng::Texture& page = *small[0].page;
  EXPECT_EQ(page.rgba.size(), static_cast<std::size_t>(page.width * page.height * 4));
  EXPECT_TRUE(std::any_of(page.rgba.begin(), page.rgba.end(), [](auto b) { return b != 255; }))
      << "the page carries glyph coverage in alpha";
  // Three times the pixels an em: three times the texels, the same size in units.
  const auto texels = [&](const eng::Font::GlyphBox& g) {
    // Texture coordinates are fractions of the page, so the product is the glyph's size in texels.
    return (g.uvMax - g.uvMin) * glm::vec2(page.width, page.height);
  };
  // An em is 40 texels for the small glyph and 40 * 3 = 120 for the large one. The slack is for
  // rounding to whole texels.
  EXPECT_NEAR(texels(large[0]).y, 3 * texels(small[0]).y, 2.0f);
  EXPECT_NEAR(large[0].max.y - large[0].min.y, small[0].max.y - small[0].min.y, 1.0f);
  // Each texel covers 1 / pixelsPerUnit units, so it lands on one window pixel.
  EXPECT_NEAR((large[0].max.y - large[0].min.y) * 3.0f, texels(large[0]).y, 1e-3f);
  EXPECT_GT(font->MeasureWidth("WWW", 40), font->MeasureWidth("iii", 40));
  EXPECT_NEAR(font->MeasureWidth("Fight", 80), 2 * font->MeasureWidth("Fight", 40), 1e-3f);
}

TEST_F(TextTest, GlyphQuadsAreOneWindowPixelPerTexelOnEveryWindow) {
  Text* text = MakeText("Turnbuckle 10", {900, 200}, TextAnchor::MiddleCenter, 72);
  for (glm::ivec2 window : {glm::ivec2(1280, 720), glm::ivec2(2400, 1080), glm::ivec2(915, 412)}) {
    SCOPED_TRACE(window.x);
    // The same Text is built again for each size, so its glyphs must follow the window and not
    // stay at the size first rasterised.
    eng::Screen::SetSize(window.x, window.y);
    const UiDrawList list = Build();
    ASSERT_FALSE(list.quads.empty());
    for (const eng::UiQuad& q : list.quads) {
      const glm::vec2 texels =
          (q.uvMax - q.uvMin) * glm::vec2(q.texture->width, q.texture->height);
      EXPECT_NEAR(q.max.x - q.min.x, texels.x, 0.01f);
      EXPECT_NEAR(q.max.y - q.min.y, texels.y, 0.01f);
      EXPECT_EQ(q.min, glm::round(q.min)) << "a glyph between pixels is smeared by filtering";
    }
  }
  (void)text;
}

TEST_F(TextTest, GlyphQuadsLieInsideTheRectangleAtTheAlignedEdges) {
  // The rectangle spans x 440..840, y 260..460; one short line is well inside.
  const Rect box{{440, 260}, {840, 460}};
  struct Case {
    TextAnchor alignment;
    int column;  // 0 left, 1 centre, 2 right
    int row;     // 0 upper, 1 middle, 2 lower
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0},    {TextAnchor::UpperCenter, 1, 0},
      {TextAnchor::UpperRight, 2, 0},   {TextAnchor::MiddleLeft, 0, 1},
      {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
      {TextAnchor::LowerLeft, 0, 2},    {TextAnchor::LowerCenter, 1, 2},
      {TextAnchor::LowerRight, 2, 2},
  };
  Text* text = MakeText("0:10", {400, 200}, TextAnchor::UpperLeft);
  const float slack = 12;  // side bearings and the space between ascent and cap height
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.alignment));
    text->alignment = k.alignment;
    const UiDrawList list = Build();
    ASSERT_EQ(list.quads.size(), 4u);
    const Rect b = Bounds(list);
    EXPECT_GE(b.min.x, box.min.x);
    EXPECT_LE(b.max.x, box.max.x);
    EXPECT_GE(b.min.y, box.min.y);
    EXPECT_LE(b.max.y, box.max.y);
    // The first index picks the near edge, the centre or the far edge, the second x or y.
    // UpperRight, column 2 and row 0, thus checks gaps[2][0], the space at the right, and
    // gaps[0][1], the space at the top.
    const float gaps[3][2] = {
        {b.min.x - box.min.x, b.min.y - box.min.y},
        {std::fabs(b.center().x - box.center().x), std::fabs(b.center().y - box.center().y)},
        {box.max.x - b.max.x, box.max.y - b.max.y}};
    EXPECT_LT(gaps[k.column][0], slack);
    EXPECT_LT(gaps[k.row][1], slack);
  }
}

TEST_F(TextTest, GlyphsUseTheFontsPagesAndTheTextColour) {
  Text* text = MakeText("Hi", {400, 200}, TextAnchor::MiddleCenter);
  text->color = {1.0f, 111 / 255.0f, 0.0f, 1.0f};  // the countdown's warning orange
  const UiDrawList list = Build();
  ASSERT_EQ(list.quads.size(), 2u);
  for (const eng::UiQuad& q : list.quads) {
    const auto font = eng::Font::Default();
    bool onAPage = false;
    // Compared by address, and against each page, since glyphs may be spread over several.
    for (std::size_t i = 0; i < font->pageCount(); ++i) onAPage |= q.texture == &font->page(i);
    EXPECT_TRUE(onAPage);
    EXPECT_EQ(q.color, text->color);
    EXPECT_LT(q.uvMin.x, q.uvMax.x);
    EXPECT_LT(q.uvMin.y, q.uvMax.y);
  }
}

TEST_F(TextTest, SpacesDrawNothingAndAnEmptyOrClearTextNoQuads) {
  Text* text = MakeText("A B", {400, 200}, TextAnchor::MiddleCenter);
  EXPECT_EQ(Build().quads.size(), 2u);
  text->text = "";
  EXPECT_TRUE(Build().quads.empty());
  text->text = "ABC";
  text->color.a = 0;
  EXPECT_TRUE(Build().quads.empty());
}

TEST_F(TextTest, TheTextScalesWithTheCanvas) {
  MakeText("Level 3", {600, 200}, TextAnchor::MiddleCenter);
  // Measured before the resize. 1920 by 1080 is 1.5 times the first window on both axes, so the
  // expected factor does not depend on which axis sets the scale.
  const float small = Bounds(Build()).width();
  eng::Screen::SetSize(1920, 1080);
  // Glyphs sit on whole pixels: within a pixel at each end.
  EXPECT_NEAR(Bounds(Build()).width(), small * 1.5f, 2.0f);
}

TEST_F(TextTest, LongTextWrapsAtTheRectangleWidth) {
  Text* text =
      MakeText("Defeat every opponent of the two waves", {300, 400}, TextAnchor::UpperLeft, 40);
  const auto& lines = text->Lines(300);
  ASSERT_GT(lines.size(), 1u);
  for (const std::string& line : lines) {
    EXPECT_LE(text->activeFont()->MeasureWidth(line, 40), 300.0f) << line;
  }
  const Rect b = Bounds(Build());
  EXPECT_LE(b.width(), 300.0f);
  // More than two font sizes high, so the lines are really stacked; this also fails if nothing was
  // drawn.
  EXPECT_GT(b.height(), 2 * 40.0f);

  text->wrap = false;
  EXPECT_EQ(text->Lines(300).size(), 1u);
  // With wrapping off, a line break in the text still splits it.
  text->text = "first\nsecond";
  EXPECT_EQ(text->Lines(300), (std::vector<std::string>{"first", "second"}));
}

TEST_F(TextTest, CharactersOutsideTheAtlasShowAsAQuestionMark) {
  const auto font = eng::Font::Default();
  // The three UTF-8 bytes are one character and must measure as one question mark, not three.
  EXPECT_FLOAT_EQ(font->MeasureWidth("\xE2\x82\xAC", 40),
                  font->MeasureWidth("?", 40));  // euro sign
  EXPECT_FLOAT_EQ(font->MeasureWidth("\xC3\xA9", 40), font->MeasureWidth("\xC3\xA9", 40));
  EXPECT_NE(font->MeasureWidth("\xC3\xA9", 40), font->MeasureWidth("?", 40));    // e-acute is baked
  // A lead byte whose second byte is missing must not make the decoder read past the end.
  EXPECT_FLOAT_EQ(font->MeasureWidth("\xC3", 40), font->MeasureWidth("?", 40));  // cut short
}

TEST(FontLoad, AMissingOrBrokenFileGivesNoFontAndALine) {
  eng::LogCapture log;
  EXPECT_EQ(eng::Font::Load("/nonexistent/font.ttf"), nullptr);
  EXPECT_TRUE(log.Contains("font not found: /nonexistent/font.ttf"));
  // This file is there but holds JSON, so it gets past the search and fails on its content, with a
  // different log line.
  EXPECT_EQ(eng::Font::Load(TURNBUCKLE_DATA_DIR "/GameSettings.json"), nullptr);
  EXPECT_TRUE(log.Contains("not a TrueType font"));
}

}  // namespace
}  // namespace uitest
