/*
 * Lays out a few widgets on a canvas, has ui.BuildDrawList turn them into quads, and compares
 * corners, uv, colour and texture with numbers worked out by hand. The tests change a widget and
 * call Build() again, which refills the one list they share. Positions are canvas units running up
 * from the anchor, while quads are window pixels running down from the top left. At 1280x720 a
 * unit is a pixel, so a 200 by 100 image at the centre spans x 540..740 and y 310..410.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using eng::Image;
using eng::UiDrawList;
using eng::UiQuad;

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class DrawListTest : public UiFixture {
 protected:
  // Returns the fixture's own list, so a reference kept from an earlier call shows the newest
  // quads after the next one.
  const UiDrawList& Build() {
    ui.BuildDrawList(list);
    return list;
  }
  UiDrawList list;
};

TEST_F(DrawListTest, AnImageIsAQuadOverItsRectangleInItsColour) {
  Image* image = MakeImage("Panel", canvas, {0, 0}, {200, 100});
  image->color = {0.1f, 0.2f, 0.3f, 0.8f};
  const UiDrawList& l = Build();
  ASSERT_EQ(l.quads.size(), 1u);
  ExpectNear(l.quads[0].min, {540, 310});
  ExpectNear(l.quads[0].max, {740, 410});
  EXPECT_EQ(l.quads[0].color, image->color);
  // Without a sprite the quad carries no texture, only its colour.
  EXPECT_EQ(l.quads[0].texture, nullptr);
}

TEST_F(DrawListTest, ASpriteBringsItsTextureAndUvRegion) {
  Image* image = MakeImage("Portrait", canvas, {0, 0}, {100, 100});
  auto texture = std::make_shared<eng::Texture>();
  // The uv region is the lower right part of a texture quarter grid: u 0.25..0.75 and v 0.5..1
  // must reach the quad unchanged.
  image->sprite = {texture, {0.25f, 0.5f}, {0.75f, 1.0f}, "portrait"};
  const UiDrawList& l = Build();
  ASSERT_EQ(l.quads.size(), 1u);
  EXPECT_EQ(l.quads[0].texture, texture.get());
  ExpectNear(l.quads[0].uvMin, {0.25f, 0.5f});
  ExpectNear(l.quads[0].uvMax, {0.75f, 1.0f});
  // Swapping the picture is an assignment.
  eng::Sprite unlocked;
  // The quad holds a raw pointer, so the texture must stay owned by a sprite while the list is in
  // use.
  unlocked.texture = std::make_shared<eng::Texture>();
  image->sprite = unlocked;
  EXPECT_EQ(Build().quads[0].texture, unlocked.texture.get());
}

TEST_F(DrawListTest, HiddenThingsDrawNothing) {
  Image* image = MakeImage("Fader", canvas, {0, 0}, {1280, 720});
  struct Case {
    const char* what;
    void (*hide)(Image*);
    void (*show)(Image*);
  };
  // Each row undoes its own change, so the next one starts from a visible image. The lambdas
  // capture nothing, which lets them convert to plain function pointers; the canvas is therefore
  // reached through the image's parent.
  const Case cases[] = {
      {"alpha 0", [](Image* i) { i->color.a = 0.0f; }, [](Image* i) { i->color.a = 1.0f; }},
      {"switched off", [](Image* i) { i->SetEnabled(false); },
       [](Image* i) { i->SetEnabled(true); }},
      {"object inactive", [](Image* i) { i->gameObject()->SetActive(false); },
       [](Image* i) { i->gameObject()->SetActive(true); }},
      {"canvas inactive", [](Image* i) { i->transform().parent()->gameObject()->SetActive(false); },
       [](Image* i) { i->transform().parent()->gameObject()->SetActive(true); }},
      {"canvas switched off",
       [](Image* i) {
         i->transform().parent()->gameObject()->GetComponent<eng::Canvas>()->SetEnabled(false);
       },
       [](Image* i) {
         i->transform().parent()->gameObject()->GetComponent<eng::Canvas>()->SetEnabled(true);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    k.hide(image);
    EXPECT_TRUE(Build().quads.empty());
    k.show(image);
    // Exactly one quad must return, which also shows that a rebuild replaces the old quads rather
    // than adding to them.
    EXPECT_EQ(Build().quads.size(), 1u);
  }
}

// Canvas order comes first, then a depth-first walk of the objects: a parent, its children, then
// its next sibling. Top is created before the other images yet is drawn last, because its canvas
// was made with order 1.
TEST_F(DrawListTest, QuadsComeBackToFrontAcrossCanvasesAndChildren) {
  eng::SceneObject* overlay = MakeCanvas("Overlay", 1);
  Image* top = MakeImage("Top", overlay, {0, 0}, {10, 10});
  Image* parent = MakeImage("Parent", canvas, {0, 0}, {300, 300});
  Image* child = MakeImage("Child", parent->gameObject(), {0, 0}, {20, 20});
  Image* sibling = MakeImage("Sibling", canvas, {0, 0}, {30, 30});
  // The colours serve as labels, since a quad doesn't say which image it came from.
  top->color = {1, 0, 0, 1};
  parent->color = {0, 1, 0, 1};
  child->color = {0, 0, 1, 1};
  sibling->color = {1, 1, 0, 1};
  const UiDrawList& l = Build();
  ASSERT_EQ(l.quads.size(), 4u);
  EXPECT_EQ(l.quads[0].color, parent->color);
  EXPECT_EQ(l.quads[1].color, child->color);
  EXPECT_EQ(l.quads[2].color, sibling->color);
  EXPECT_EQ(l.quads[3].color, top->color);
}

// The rectangle and its uv are cut by the same share, so the picture is revealed rather than
// squeezed. A quarter of 200 is 50 pixels: from the left that leaves x 540..590 with u 0..0.25,
// from the right x 690..740 with u 0.75..1. Window y and v both run downward, so the bottom half
// is y 360..410 with v 0.5..1.
TEST_F(DrawListTest, AFilledImageShowsItsShareCutFromItsOrigin) {
  struct Case {
    const char* what;
    Image::FillMethod method;
    int origin;
    float amount;
    glm::vec2 min, max, uvMin, uvMax;
  };
  // The image spans x 540..740, y 310..410; its sprite's uv 0..1.
  const Case cases[] = {
      {"left, a quarter",
       Image::FillMethod::Horizontal,
       0,
       0.25f,
       {540, 310},
       {590, 410},
       {0, 0},
       {0.25f, 1}},
      {"right, a quarter",
       Image::FillMethod::Horizontal,
       1,
       0.25f,
       {690, 310},
       {740, 410},
       {0.75f, 0},
       {1, 1}},
      {"bottom, half",
       Image::FillMethod::Vertical,
       0,
       0.5f,
       {540, 360},
       {740, 410},
       {0, 0.5f},
       {1, 1}},
      {"top, half",
       Image::FillMethod::Vertical,
       1,
       0.5f,
       {540, 310},
       {740, 360},
       {0, 0},
       {1, 0.5f}},
      {"left, full",
       Image::FillMethod::Horizontal,
       0,
       1.0f,
       {540, 310},
       {740, 410},
       {0, 0},
       {1, 1}},
  };
  Image* image = MakeImage("Indicator", canvas, {0, 0}, {200, 100});
  image->type = Image::Type::Filled;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    image->fillMethod = k.method;
    image->fillOrigin = k.origin;
    image->SetFillAmount(k.amount);
    const UiDrawList& l = Build();
    ASSERT_EQ(l.quads.size(), 1u);
    ExpectNear(l.quads[0].min, k.min);
    ExpectNear(l.quads[0].max, k.max);
    ExpectNear(l.quads[0].uvMin, k.uvMin);
    ExpectNear(l.quads[0].uvMax, k.uvMax);
  }
  // An empty fill gives no quad at all, not one of zero width.
  image->SetFillAmount(0.0f);
  EXPECT_TRUE(Build().quads.empty());
}

// Quad 0 is the top left corner, quad 4 the middle and quad 8 the bottom right corner. The
// 16-texel borders of a 64-texel sprite end at uv 16 / 64 = 0.25 and 0.75, whatever the size of
// the image.
TEST_F(DrawListTest, ASlicedImageKeepsItsCornersAtTheirSizeAndStretchesTheMiddle) {
  auto texture = std::make_shared<eng::Texture>();
  texture->width = texture->height = 64;
  texture->rgba.assign(64 * 64 * 4, 255);
  Image* image = MakeImage("Panel", canvas, {0, 0}, {200, 100});  // x 540..740, y 310..410
  image->type = Image::Type::Sliced;
  // The last four numbers are the sprite's borders in texels, all equal here, so their order
  // doesn't matter to this test.
  image->sprite = {texture, {0, 0}, {1, 1}, "Panel", {16, 16, 16, 16}};
  struct Case {
    const char* what;
    glm::ivec2 window;
    float corner;  // window pixels of each 16-texel corner
  };
  const Case cases[] = {{"reference", {1280, 720}, 16}, {"1080p", {1920, 1080}, 24}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    eng::Screen::SetSize(k.window.x, k.window.y);
    const UiDrawList& l = Build();
    ASSERT_EQ(l.quads.size(), 9u);
    // Corners scale with the canvas, not with the image. At 1080p the scale is 1.5, so a corner is
    // 16 * 1.5 = 24 pixels and quad 0 runs from {810, 465} to {834, 489}.
    const float s = k.window.x / 1280.0f;
    ExpectNear(l.quads[0].min, glm::vec2(540, 310) * s);
    ExpectNear(l.quads[0].max, glm::vec2(540, 310) * s + glm::vec2(k.corner));
    ExpectNear(l.quads[0].uvMax, {0.25f, 0.25f});
    ExpectNear(l.quads[8].min, glm::vec2(740, 410) * s - glm::vec2(k.corner));
    ExpectNear(l.quads[8].uvMin, {0.75f, 0.75f});
    ExpectNear(l.quads[4].uvMin, {0.25f, 0.25f});  // the middle stretches
    ExpectNear(l.quads[4].uvMax, {0.75f, 0.75f});
  }
  // Back to one pixel per unit, as the loop left the window at 1080p and the width below is
  // checked in pixels.
  eng::Screen::SetSize(1280, 720);
  image->rectTransform()->sizeDelta = {20, 100};  // thinner than its two borders
  const UiDrawList& l = Build();
  // Borders of 16 + 16 don't fit in 20, so they shrink to 10 each and nothing is left between
  // them. The middle column drops out, leaving two columns of three rows.
  ASSERT_EQ(l.quads.size(), 6u);
  EXPECT_NEAR(l.quads[0].max.x - l.quads[0].min.x, 10.0f, 1e-3f);
}

TEST_F(DrawListTest, FillAmountStaysWithinZeroAndOne) {
  Image* image = MakeImage("Indicator", canvas, {0, 0}, {200, 100});
  image->SetFillAmount(0.0f);
  // The steps add up to about 1.5, well past full. The result is compared exactly, because
  // clamping leaves 1 itself and not a rounded sum.
  for (int step = 0; step < 150; ++step) image->SetFillAmount(image->fillAmount() + 0.01f);
  EXPECT_EQ(image->fillAmount(), 1.0f);
  image->SetFillAmount(-3.0f);
  EXPECT_EQ(image->fillAmount(), 0.0f);
  // A simple image ignores it.
  EXPECT_EQ(Build().quads.size(), 1u);
}

// The fill has no size of its own: its extent comes from the bar and the slider's value. With a
// bar 400 wide from x 440, a value of 0.25 ends the fill at 440 + 100 = 540.
TEST_F(DrawListTest, ASliderFillCoversTheShareOfItsValue) {
  engine.BeginBuild();
  eng::RectTransform* bar = MakeRect("HpSlider", canvas, {0, 0}, {400, 40});
  eng::RectTransform* fill = MakeRect("Fill", bar->gameObject(), {0, 0}, {0, 0});
  fill->gameObject()->AddComponent<Image>();
  auto* slider = bar->gameObject()->AddComponent<eng::Slider>();
  slider->fillRect = fill;
  slider->SetValue(0.3f);
  engine.EndBuild();
  // The bar spans x 440..840, y 340..380.
  struct Case {
    float value;
    float kept;
    float right;
  };
  // Values outside 0..1 are clamped before they are kept, so 1.7 fills the bar and -1 empties it.
  const Case cases[] = {{0.25f, 0.25f, 540}, {1.0f, 1.0f, 840}, {1.7f, 1.0f, 840}, {-1, 0, 440}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value);
    slider->SetValue(k.value);
    EXPECT_EQ(slider->value(), k.kept);
    const UiDrawList& l = Build();
    // An empty fill has no quad to look at, so the corner checks are skipped.
    if (k.kept == 0.0f) {
      EXPECT_TRUE(l.quads.empty());
      continue;
    }
    ASSERT_EQ(l.quads.size(), 1u);
    ExpectNear(l.quads[0].min, {440, 340});
    ExpectNear(l.quads[0].max, {k.right, 380});
  }
}

// Rounding and clamping come before the comparison with the old value. 3.4 is kept as 3 and
// reported; 3.2 is also 3, so subscribers hear nothing; 12 is cut to 10 and reported.
TEST_F(DrawListTest, ASliderReportsChangesOfItsKeptValue) {
  auto* slider =
      MakeRect("Volume", canvas, {0, 0}, {100, 10})->gameObject()->AddComponent<eng::Slider>();
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  std::vector<float> seen;
  // The handler holds a reference to seen, which must outlive the last SetValue below.
  slider->onValueChanged.Subscribe([&](float v) { seen.push_back(v); });
  slider->SetValue(3.4f);
  slider->SetValue(3.2f);
  slider->SetValue(12);
  EXPECT_EQ(seen, (std::vector<float>{3, 10}));
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
}

// Level2 spans x 690..790 and the mask ends at 740, so half its width stays and its u stops at
// 0.5. Level3 starts at x 890, wholly outside, and leaves no quad.
TEST_F(DrawListTest, AMaskClipsItsChildrenAndTheirUv) {
  eng::RectTransform* window = MakeRect("Viewport", canvas, {0, 0}, {200, 100});  // x 540..740
  window->gameObject()->AddComponent<eng::RectMask2D>();
  Image* inside = MakeImage("Level1", window->gameObject(), {0, 0}, {100, 100});
  Image* half = MakeImage("Level2", window->gameObject(), {100, 0}, {100, 100});  // x 690..790
  MakeImage("Level3", window->gameObject(), {300, 0}, {100, 100});                // off the strip
  (void)inside;
  const UiDrawList& l = Build();
  // Level1 lies fully inside and comes first, so the clipped Level2 is quad 1.
  ASSERT_EQ(l.quads.size(), 2u);
  ExpectNear(l.quads[1].min, {690, 310});
  ExpectNear(l.quads[1].max, {740, 410});
  ExpectNear(l.quads[1].uvMax, {0.5f, 1});
  // Pointers are clipped too.
  EXPECT_EQ(ui.Raycast({760, 360}), nullptr);
  // Both points lie in Level2's full rectangle, but only x 720 is also within the mask.
  EXPECT_EQ(ui.Raycast({720, 360}), half->gameObject());
}

}  // namespace
}  // namespace uitest
