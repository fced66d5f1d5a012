/*
 * Checks how anchors, pivot, position and size become a rectangle in window pixels, and how window
 * points map back to local units. The canvas turns the window size into a scale factor, and the
 * parent rectangle is the frame that anchors refer to. Layout runs upward and the window downward,
 * so y flips between them. The window size and safe insets are set through static calls on Screen,
 * and rectangles are read straight after a change, with no layout call in between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using eng::Canvas;
using eng::Rect;
using eng::RectTransform;
using eng::Screen;

// The tolerance is in the unit of the points compared; canvas sizes rounded to two decimals need a
// looser one.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

void ExpectRect(const Rect& actual, glm::vec2 min, glm::vec2 max) {
  ExpectNear(actual.min, min);
  ExpectNear(actual.max, max);
}

using LayoutTest = UiFixture;

// One window size with the scale and canvas size it should give. The canvas size is the window
// divided by the scale.
struct ScaleCase {
  int width, height;
  float match;
  float scale;
  glm::vec2 canvasSize;
  // Comes last with a default, so rows that leave it out match width or height.
  Canvas::ScreenMatchMode mode = Canvas::ScreenMatchMode::MatchWidthOrHeight;
};

TEST_F(LayoutTest, CanvasScalesFromTheReferenceResolution) {
  // Against 1280x720, a 2560x720 window has ratios 2 for width and 1 for height. A match of 0
  // takes the first and 1 the second; 0.5 blends them as powers, 2^0.5 * 1^0.5 = 1.414, not the
  // mean of 1.5. Expand ignores match and takes the smaller ratio: 1024x768 gives min(0.8, 1.067)
  // = 0.8 and a canvas 768 / 0.8 = 960 high.
  const ScaleCase cases[] = {
      {1280, 720, 0.5f, 1.0f, {1280, 720}},
      {1920, 1080, 0.5f, 1.5f, {1280, 720}},
      {640, 360, 0.5f, 0.5f, {1280, 720}},
      {2560, 720, 1.0f, 1.0f, {2560, 720}},  // matched on height: a wider canvas
      {2560, 720, 0.0f, 2.0f, {1280, 360}},  // matched on width
      {2560, 720, 0.5f, 1.41421356f, {1810.19f, 509.12f}},
      // Expand: the whole reference fits, the rest of the window is extra canvas.
      {1920, 1080, 0.5f, 1.5f, {1280, 720}, Canvas::ScreenMatchMode::Expand},
      {1024, 768, 0.5f, 0.8f, {1280, 960}, Canvas::ScreenMatchMode::Expand},
      {2560, 1080, 0.5f, 1.5f, {1706.67f, 720}, Canvas::ScreenMatchMode::Expand},
      {720, 1280, 0.5f, 0.5625f, {1280, 2275.56f}, Canvas::ScreenMatchMode::Expand},
  };
  // One canvas serves all rows, so each row sets both its match and its mode and inherits nothing
  // from the row before.
  Canvas* c = canvas->GetComponent<Canvas>();
  for (const ScaleCase& k : cases) {
    SCOPED_TRACE(testing::Message() << k.width << "x" << k.height << " match " << k.match);
    Screen::SetSize(k.width, k.height);
    c->matchWidthOrHeight = k.match;
    c->screenMatchMode = k.mode;
    EXPECT_NEAR(c->scaleFactor(), k.scale, 1e-4f);
    ExpectNear(c->size(), k.canvasSize, 0.05f);
  }
}

TEST_F(LayoutTest, TheWindowCentreIsTheReferenceCentreAtEverySize) {
  Canvas* c = canvas->GetComponent<Canvas>();
  int clicks = 0;
  MakeButton("Middle", canvas, {0, 0}, {20, 20}, &clicks);
  const glm::ivec2 sizes[] = {{1280, 720}, {1920, 1080}, {640, 360}};
  for (glm::ivec2 size : sizes) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    Screen::SetSize(size.x, size.y);
    const glm::vec2 centre = glm::vec2(size) * 0.5f;
    // At 1920x1080 the scale is 1.5, so {960, 540} / 1.5 = {640, 360}.
    ExpectNear(c->ScreenToCanvasPoint(centre), {640, 360});
    const int before = clicks;
    // A click takes a press and a release by the same pointer; releasing it also leaves pointer 1
    // free for the next size.
    Down(1, centre);
    Up(1, centre);
    EXPECT_EQ(clicks, before + 1);
  }
}

// The size is added to the span between the anchors. With both anchors at one point it is the
// whole size; stretched over the canvas, -40 leaves 1280 - 40 = 1240, a margin of 20 at each side.
// In the bottom-left row the rectangle covers 10..120 upward, which is y 600..710 in the window.
TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRectangleInTheWindow) {
  struct Case {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    glm::vec2 screenMin, screenMax;
  };
  const Case cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 50},
       {590, 335},
       {690, 385}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {20, 10}, {200, 110}, {20, 600}, {220, 710}},
      {"top-right, pivot at its corner",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {100, 100},
       {1170, 10},
       {1270, 110}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -20},
       {20, 10},
       {1260, 710}},
      {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 0}, {1280, 80}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Position and size are kept as given when the anchors and pivot are replaced below, so they
    // count from the new anchors.
    RectTransform* r = MakeRect(k.what, canvas, k.position, k.size);
    r->anchorMin = k.anchorMin;
    r->anchorMax = k.anchorMax;
    r->pivot = k.pivot;
    ExpectRect(r->screenRect(), k.screenMin, k.screenMax);
  }
}

TEST_F(LayoutTest, ACornerWidgetKeepsItsCornerAndScalesWithTheWindow) {
  RectTransform* r = MakeRect("Joystick", canvas, {150, 150}, {200, 200}, {0, 0});
  Screen::SetSize(1920, 1080);
  // 1.5 pixels per unit: centre 225 px from the left and bottom edges.
  ExpectNear(r->position(), {225, 1080 - 225});
  // The size of 200 units becomes 300 pixels, 150 to each side of the centre.
  ExpectRect(r->screenRect(), {75, 1080 - 375}, {375, 1080 - 75});
}

// A 20:9 phone with a cutout at each side and a rounded bottom: the widgets
// anchored to the corners move in by the insets and keep their size, and a
// pointer on the moved widget still finds it.
TEST_F(LayoutTest, CornerWidgetsKeepToTheSafeAreaAtTheirSize) {
  // The last argument is the anchor, here the bottom left; kick hangs from the bottom right and
  // bar from the top left, so between them they meet all four insets.
  RectTransform* stick = MakeRect("Joystick", canvas, {150, 150}, {200, 200}, {0, 0});
  RectTransform* kick = MakeRect("Kick", canvas, {-100, 100}, {100, 100}, {1, 0});
  RectTransform* bar = MakeRect("Bar", canvas, {300, -40}, {400, 40}, {0, 1});
  Screen::SetSize(2400, 1080);
  // The insets are left, top, right and bottom in window pixels: 2400 - 110 = 2290 and 1080 - 40 =
  // 1040 are the far edges of the safe area.
  Screen::SetSafeInsets({90, 20, 110, 40});
  // The scale stays the window's; the canvas now spans x 90..2290, y 20..1040.
  const float s = canvas->GetComponent<eng::Canvas>()->scaleFactor();
  // Only the edge moves by the inset; distances from it are still units times s. The stick's
  // centre is 150 from the edges and its half size 100, hence 50 to 250.
  ExpectRect(stick->screenRect(), {90 + 50 * s, 1040 - 250 * s}, {90 + 250 * s, 1040 - 50 * s});
  ExpectRect(kick->screenRect(), {2290 - 150 * s, 1040 - 150 * s}, {2290 - 50 * s, 1040 - 50 * s});
  ExpectRect(bar->screenRect(), {90 + 100 * s, 20 + 20 * s}, {90 + 500 * s, 20 + 60 * s});
  EXPECT_TRUE(kick->RectangleContainsScreenPoint({2290 - 100 * s, 1040 - 100 * s}));
  // With no insets the same widget goes back to the window's own edges.
  Screen::SetSafeInsets(glm::vec4(0.0f));
  ExpectRect(kick->screenRect(), {2400 - 150 * s, 1080 - 150 * s}, {2400 - 50 * s, 1080 - 50 * s});
}

TEST_F(LayoutTest, ChildrenAreLaidOutInTheirParentAndFollowTheTransform) {
  RectTransform* panel = MakeRect("Panel", canvas, {100, 0}, {400, 200});
  // With a size of zero the child is exactly the span of its anchors: the left half of the panel
  // at full height.
  RectTransform* child = MakeRect("Child", panel->gameObject(), {0, 0}, {0, 0});
  child->anchorMin = {0, 0};
  child->anchorMax = {0.5f, 1};
  // The panel spans x 540..940, y 260..460 in the window.
  ExpectRect(child->screenRect(), {540, 260}, {740, 460});
  // A tween moving the local position, or scaling it, moves the rectangle.
  child->transform().SetLocalPosition({10, 20, 0});
  // The local position is added to the place the anchors give. 10 moves right, and 20 moves up,
  // which takes 20 off the window y.
  ExpectRect(child->screenRect(), {550, 240}, {750, 440});
  // Scaling works about the pivot, the panel's centre at {740, 360}, so half of 400 by 200 leaves
  // 100 and 50 to each side.
  panel->transform().SetLocalScale({0.5f, 0.5f, 1});
  ExpectRect(panel->screenRect(), {640, 310}, {840, 410});
}

TEST_F(LayoutTest, AScreenPointProjectsOntoTheRectanglePlaneInItsUnits) {
  // A joystick at the bottom-left; its pivot is its centre.
  RectTransform* stick = MakeRect("Joystick", canvas, {200, 200}, {240, 240}, {0, 0});
  struct Case {
    glm::ivec2 window;
    glm::vec2 point;
    glm::vec2 local;
    bool inside;
  };
  // Local points count from the pivot in canvas units with y up. At 640x360 the pivot is at {100,
  // 260} and the scale 0.5, so a point 10 pixels lower reads -20. The third row shows that a point
  // outside the rectangle still projects.
  const Case cases[] = {
      {{1280, 720}, {300, 520}, {100, 0}, true},
      {{1280, 720}, {200, 519}, {0, 1}, true},
      {{1280, 720}, {500, 520}, {300, 0}, false},
      {{1920, 1080}, {450, 780}, {100, 0}, true},  // the same spot, 1.5x bigger
      {{640, 360}, {100, 270}, {0, -20}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message()
                 << k.window.x << "x" << k.window.y << " at " << k.point.x << "," << k.point.y);
    Screen::SetSize(k.window.x, k.window.y);
    glm::vec2 local;
    ASSERT_TRUE(stick->ScreenPointToLocalPointInRectangle(k.point, local));
    ExpectNear(local, k.local);
    EXPECT_EQ(stick->RectangleContainsScreenPoint(k.point), k.inside);
    // Mapping the local point back must give the window point it came from.
    ExpectNear(stick->LocalPointToScreen(local), k.point);
  }
}

TEST_F(LayoutTest, AKnobMovedToTheProjectedWorldPointReadsItsAnchoredOffset) {
  RectTransform* stick = MakeRect("Joystick", canvas, {200, 200}, {240, 240}, {0, 0});
  RectTransform* knob = MakeRect("Knob", stick->gameObject(), {0, 0}, {80, 80});
  Screen::SetSize(1920, 1080);
  const glm::vec2 finger = stick->position() + glm::vec2(60, -90);  // right and up, in pixels
  glm::vec2 world;
  ASSERT_TRUE(stick->ScreenPointToWorldPointInRectangle(finger, world));
  knob->SetPosition(world);
  // Setting the position works the anchored offset out again: {60, -90} pixels at scale 1.5, with
  // y flipped, is {40, 60} units from the stick's centre.
  ExpectNear(knob->anchoredPosition, {40, 60});
  ExpectNear(knob->position(), finger);
}

// A zero scale on x can't be inverted, so the call reports failure and leaves its output alone.
// The starting value {7, 7} would show a write.
TEST_F(LayoutTest, ProjectionFailsOnARectangleScaledToNothing) {
  RectTransform* r = MakeRect("Flat", canvas, {0, 0}, {100, 100});
  r->transform().SetLocalScale({0, 1, 1});
  glm::vec2 local{7, 7};
  EXPECT_FALSE(r->ScreenPointToLocalPointInRectangle({640, 360}, local));
  EXPECT_EQ(local, glm::vec2(7, 7));
}

TEST_F(LayoutTest, CopiedAnchorsAndPositionMoveARectangleOntoAnother) {
  // Two buttons side by side on a dialog; the second takes the first's place.
  RectTransform* dialog = MakeRect("Dialog", canvas, {0, -50}, {600, 300});
  RectTransform* next = MakeRect("NextButton", dialog->gameObject(), {-20, 40}, {160, 110}, {1, 0});
  next->pivot = {1, 0};
  RectTransform* restart =
      MakeRect("RestartButton", dialog->gameObject(), {0, 40}, {180, 110}, {0.5f, 0});
  // Anchors go first: changing them keeps the offset and so moves the rectangle, which would undo
  // a position set before.
  restart->anchorMax = next->anchorMax;
  restart->anchorMin = next->anchorMin;
  restart->SetPosition(next->position());
  ExpectNear(restart->position(), next->position());
  EXPECT_EQ(restart->anchorMin, next->anchorMin);
  EXPECT_EQ(restart->anchorMax, next->anchorMax);

  // The helper does the same, also from under another parent, at another window size.
  Screen::SetSize(1920, 1080);
  RectTransform* other = MakeRect("Other", canvas, {-300, 200}, {50, 50});
  // The anchors refer to a different parent here, so equal offsets would not do; it is the place
  // in the window that must agree.
  other->CopyAnchorsAndPosition(*next);
  ExpectNear(other->position(), next->position());
  // The copied anchors are a single point, so the size doesn't depend on the new parent.
  ExpectNear(other->size(), {50, 50});
}

// The stick is scaled by 2, so the knob's size is halved from 80 to 40 units to cover the same
// pixels as before.
TEST_F(LayoutTest, SetParentKeepsThePlaceOnScreen) {
  RectTransform* stick = MakeRect("Joystick", canvas, {200, 200}, {240, 240}, {0, 0});
  RectTransform* knob = MakeRect("Knob", canvas, {-440, -160}, {80, 80});
  stick->transform().SetLocalScale({2, 2, 1});
  const Rect before = knob->screenRect();
  knob->SetParent(stick, true);
  EXPECT_EQ(knob->parentRect(), stick);
  ExpectRect(knob->screenRect(), before.min, before.max);
  ExpectNear(knob->size(), {40, 40});
}

TEST_F(LayoutTest, OffsetsStretchARectangleWithMargins) {
  RectTransform* r = MakeRect("Fill", canvas, {0, 0}, {0, 0});
  // Offsets are measured from the anchors, so the anchors are set first. The minimum offset counts
  // from the bottom left and the maximum from the top right: the bottom edge is at 720 - 20 = 700
  // and the top at 40.
  r->SetAnchors({0, 0}, {1, 1});
  r->SetOffsetMin({10, 20});
  r->SetOffsetMax({-30, -40});
  ExpectRect(r->screenRect(), {10, 40}, {1250, 700});
  ExpectNear(r->offsetMin(), {10, 20});
  ExpectNear(r->offsetMax(), {-30, -40});
}

// Corner 0 has the larger y because the window's y runs down. The order goes on to top left, top
// right and bottom right.
TEST_F(LayoutTest, WorldCornersRunFromTheBottomLeftClockwise) {
  RectTransform* r = MakeRect("Box", canvas, {0, 0}, {100, 50});
  const auto corners = r->GetWorldCorners();
  ExpectNear(corners[0], {590, 385});
  ExpectNear(corners[1], {590, 335});
  ExpectNear(corners[2], {690, 335});
  ExpectNear(corners[3], {690, 385});
}

// A window of zero size is held at one pixel each way, which keeps the canvas scale above zero and
// the divisions by it finite.
TEST_F(LayoutTest, AMinimisedWindowKeepsLayoutFinite) {
  RectTransform* r = MakeRect("Box", canvas, {0, 0}, {100, 50});
  Screen::SetSize(0, 0);
  EXPECT_EQ(Screen::width(), 1);
  EXPECT_EQ(Screen::height(), 1);
  const Rect s = r->screenRect();
  EXPECT_TRUE(std::isfinite(s.min.x) && std::isfinite(s.max.y));
}

}  // namespace
}  // namespace uitest
