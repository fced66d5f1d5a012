/*
 * Drives pointer events into the UI and checks which widget hears of them and whether a button
 * clicks. Down, Move and Up hand an event straight to the UI system, so a test can assert at once;
 * events put in eng::Input::pointers(), or made by PressWidget, wait there until Frame delivers
 * them. Results are read from a click counter, from isPressed and from the calls a PointerProbe
 * records. The order in which widgets are made matters, since a later sibling covers an earlier
 * one.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using eng::Button;
using eng::Image;

using PointerTest = UiFixture;

// Button centres in the window for anchored positions around the canvas centre.
glm::vec2 At(glm::vec2 canvasOffset) {
  // Canvas offsets grow upwards and window positions downwards, so y is subtracted: At({300,
  // -200}) is (940, 560). The centre of 640, 360 holds for the 1280 by 720 window that SetUp sets,
  // where one canvas unit is one pixel.
  return {640 + canvasOffset.x, 360 - canvasOffset.y};
}

TEST_F(PointerTest, DownAndUpOnAButtonClicksItOnce) {
  int clicks = 0;
  Button* b = MakeButton("PlayButton", canvas, {0, 0}, {200, 110}, &clicks);
  Down(1, At({10, 10}));
  EXPECT_TRUE(b->isPressed());
  EXPECT_EQ(clicks, 0);
  Up(1, At({10, 10}));
  EXPECT_FALSE(b->isPressed());
  EXPECT_EQ(clicks, 1);
  Up(1, At({10, 10}));  // a stray second up
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AClickNeedsTheReleaseOverTheSameButton) {
  int clicks = 0;
  Button* b = MakeButton("PlayButton", canvas, {0, 0}, {200, 110}, &clicks);
  Down(1, At({0, 0}));
  // The button ends at x 740 and this is x 1040, over empty canvas.
  Move(1, At({400, 0}));
  Up(1, At({400, 0}));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b->isPressed());
  // Sliding off and back on again still clicks.
  Down(1, At({0, 0}));
  Move(1, At({400, 0}));
  // The place of the release decides, not the path: x 645 is over the button again although the
  // last move was at x 1040.
  Up(1, At({5, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TwoPointersHoldTwoButtonsAtOnce) {
  int punches = 0, kicks = 0;
  Button* punch = MakeButton("Punch", canvas, {300, -200}, {110, 110}, &punches);
  // Punch spans offsets 245 to 355 and Kick 395 to 505, so neither press can land on the other
  // button.
  Button* kick = MakeButton("Kick", canvas, {450, -200}, {110, 110}, &kicks);
  Down(1, At({300, -200}));
  Down(2, At({450, -200}));
  EXPECT_TRUE(punch->isPressed());
  EXPECT_TRUE(kick->isPressed());
  Up(2, At({450, -200}));
  EXPECT_TRUE(punch->isPressed());
  EXPECT_FALSE(kick->isPressed());
  EXPECT_EQ(kicks, 1);
  EXPECT_EQ(punches, 0);
  Up(1, At({300, -200}));
  EXPECT_EQ(punches, 1);
}

TEST_F(PointerTest, AStickDragsWithOneFingerWhileAnotherHoldsAButton) {
  auto* stick = MakeImage("Joystick", canvas, {-400, -200}, {200, 200})
                    ->gameObject()
                    ->AddComponent<PointerProbe>();
  int clicks = 0;
  Button* punch = MakeButton("Punch", canvas, {400, -200}, {110, 110}, &clicks);
  const glm::vec2 home = At({-400, -200});
  auto& queue = eng::Input::pointers();
  // Interleaved as two thumbs give them, through the frame's queue.
  queue.Down(1, home);
  queue.Down(2, At({400, -200}));
  queue.Move(1, home + glm::vec2(20, 0));
  queue.Move(2, At({405, -200}));  // a thumb never rests quite still
  // One frame drains four events of two pointers, and the 5 unit wobble of pointer 2 must not cost
  // Punch its press.
  Frame();
  EXPECT_TRUE(punch->isPressed());
  queue.Move(1, home + glm::vec2(20, -30));
  Frame();
  EXPECT_TRUE(punch->isPressed());
  queue.Up(2, At({405, -200}));
  queue.Move(1, home + glm::vec2(0, -30));
  Frame();
  EXPECT_FALSE(punch->isPressed());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(ui.dispatcher().IsPressing(1));
  // The button again, while the stick is still held.
  queue.Down(2, At({400, -200}));
  Frame();
  EXPECT_TRUE(punch->isPressed());
  queue.Up(1, home + glm::vec2(0, -30));
  Frame();
  EXPECT_TRUE(punch->isPressed());
  EXPECT_TRUE(ui.dispatcher().IsPressing(2));

  std::vector<std::string> seen;
  for (const PointerProbe::Call& c : stick->calls) {
    EXPECT_EQ(c.pointerId, 1);
    seen.push_back(c.what);
  }
  // Pointer 1 queued a down, three moves and an up. The up repeats the position of the last move,
  // so it adds no fourth drag.
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag", "drag", "drag", "up"}));
  // A delta counts from the previous event, not from the press: (20, 0) to (20, -30) gives (0,
  // -30), which is upwards in the window.
  EXPECT_EQ(stick->calls[2].delta, glm::vec2(0, -30));
  EXPECT_EQ(stick->calls[3].position, home + glm::vec2(0, -30));
}

TEST_F(PointerTest, AButtonUnderAnOverlappingImageIsClickedOnlyWhereItIsTopmost) {
  int clicks = 0;
  MakeButton("Button", canvas, {0, 0}, {200, 100}, &clicks);  // x 540..740
  MakeImage("Cover", canvas, {100, 0}, {200, 100});           // x 640..840, drawn later
  struct Case {
    glm::vec2 at;
    int clicks;
  };
  // At x 590 the button lies alone, at 690 the cover is over it and takes the press, and at 790
  // there is only the cover.
  const Case cases[] = {{At({-50, 0}), 1}, {At({50, 0}), 0}, {At({150, 0}), 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "at x " << k.at.x);
    clicks = 0;
    Down(1, k.at);
    Up(1, k.at);
    EXPECT_EQ(clicks, k.clicks);
  }
}

TEST_F(PointerTest, TopmostIsDecidedBySiblingOrderCanvasOrderAndRaycastTarget) {
  int clicks = 0;
  Button* b = MakeButton("Button", canvas, {0, 0}, {200, 100}, &clicks);
  Image* cover = MakeImage("Cover", canvas, {0, 0}, {200, 100});
  // Taps the centre and returns the clicks of that tap alone, so the expectations below do not add
  // up.
  auto tap = [&] {
    clicks = 0;
    Down(1, At({0, 0}));
    Up(1, At({0, 0}));
    return clicks;
  };
  EXPECT_EQ(tap(), 0);
  b->transform().SetAsLastSibling();
  EXPECT_EQ(tap(), 1);
  // The button goes back under the cover first, so the click that follows can only come from
  // raycastTarget being off.
  b->transform().SetAsFirstSibling();
  cover->raycastTarget = false;
  EXPECT_EQ(tap(), 1);
  cover->raycastTarget = true;
  cover->color.a = 0.0f;  // invisible, still in the way
  EXPECT_EQ(tap(), 0);
  cover->SetEnabled(false);
  EXPECT_EQ(tap(), 1);

  // A canvas with a higher sorting order lies over the first, whatever was made first.
  eng::SceneObject* overlay = MakeCanvas("Overlay", 5);
  MakeImage("Fader", overlay, {0, 0}, {1280, 720});
  EXPECT_EQ(tap(), 0);
  // Changed on a live canvas: the next tap already uses the new order, in which -1 lies below the
  // 0 of the first canvas.
  overlay->GetComponent<eng::Canvas>()->sortingOrder = -1;
  EXPECT_EQ(tap(), 1);
}

TEST_F(PointerTest, APressOnAChildGraphicGoesToTheButtonAbove) {
  int clicks = 0;
  Button* b = MakeButton("Button", canvas, {0, 0}, {200, 100}, &clicks);
  MakeImage("Label", b->gameObject(), {0, 0}, {150, 50});
  // The label is topmost at the centre but handles no press, so the press climbs to its parent,
  // the button.
  Down(1, At({0, 0}));
  Up(1, At({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ADragKeepsGoingToTheWidgetItStartedOn) {
  auto* stick = MakeImage("Joystick", canvas, {-400, -200}, {200, 200})
                    ->gameObject()
                    ->AddComponent<PointerProbe>();
  int clicks = 0;
  MakeButton("Punch", canvas, {400, -200}, {110, 110}, &clicks);
  const glm::vec2 start = At({-400, -200});
  Down(3, start);
  Move(3, start + glm::vec2(30, 0));
  Move(3, start + glm::vec2(30, -20));
  Move(3, At({400, -200}));  // over the punch button now
  Up(3, At({400, -200}));
  // One down, three drags and one up, all on the stick that took the down. The release is where
  // the last move was and brings no extra drag.
  ASSERT_EQ(stick->calls.size(), 5u);
  EXPECT_EQ(stick->calls[0].what, "down");
  EXPECT_EQ(stick->calls[1].what, "drag");
  EXPECT_EQ(stick->calls[1].delta, glm::vec2(30, 0));
  EXPECT_EQ(stick->calls[2].delta, glm::vec2(0, -20));
  EXPECT_EQ(stick->calls[3].what, "drag");
  EXPECT_EQ(stick->calls[3].position, At({400, -200}));
  EXPECT_EQ(stick->calls[4].what, "up");
  EXPECT_EQ(stick->calls[4].pointerId, 3);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, AnUpAwayFromTheLastMoveDragsThereFirst) {
  auto* stick =
      MakeImage("Joystick", canvas, {0, 0}, {200, 200})->gameObject()->AddComponent<PointerProbe>();
  Down(1, At({0, 0}));
  // No move came before this, so a handler that follows drags would miss the last 50 pixels. It
  // gets a down, a drag by (50, 0) and then the up.
  Up(1, At({50, 0}));
  ASSERT_EQ(stick->calls.size(), 3u);
  EXPECT_EQ(stick->calls[1].what, "drag");
  EXPECT_EQ(stick->calls[1].delta, glm::vec2(50, 0));
  EXPECT_EQ(stick->calls[2].what, "up");
}

TEST_F(PointerTest, ADragOfAnotherObjectCancelsTheClickOnlyPastTheThreshold) {
  // A button on a strip that can be dragged.
  auto* strip =
      MakeImage("Strip", canvas, {0, 0}, {800, 300})->gameObject()->AddComponent<PointerProbe>();
  int clicks = 0;
  Button* b = MakeButton("Level1", strip->gameObject(), {0, 0}, {200, 200}, &clicks);
  // The button takes the press, but a drag goes to the strip, its parent, which is the one that
  // handles drags.
  Down(1, At({0, 0}));
  Move(1, At({4, 0}));  // a jittery finger
  Up(1, At({4, 0}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(strip->Count("drag"), 0);

  Down(1, At({0, 0}));
  Move(1, At({30, 0}));
  // Thirty pixels pass the threshold that four did not. The strip starts to drag and the button
  // lets go at once, before the up, so the count stays at the 1 of the first press.
  EXPECT_FALSE(b->isPressed());
  Up(1, At({30, 0}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(strip->Count("drag"), 1);
}

TEST_F(PointerTest, ANotInteractableButtonTakesThePressButDoesNotClick) {
  int clicks = 0;
  Button* b = MakeButton("Buy", canvas, {0, 0}, {200, 100}, &clicks);
  b->SetInteractable(false);
  Image* image = b->gameObject()->GetComponent<Image>();
  EXPECT_EQ(image->drawColor(), b->disabledColor);
  Down(1, At({0, 0}));
  EXPECT_FALSE(b->isPressed());
  Up(1, At({0, 0}));
  EXPECT_EQ(clicks, 0);
  b->SetInteractable(true);
  EXPECT_EQ(image->drawColor(), b->normalColor);
}

TEST_F(PointerTest, APressedButtonIsTintedWithoutLosingItsColour) {
  Button* b = MakeButton("Next", canvas, {0, 0}, {200, 100});
  Image* image = b->gameObject()->GetComponent<Image>();
  image->color = {0.5f, 0.5f, 0.5f, 1.0f};  // "tinted gray" by the game
  Down(1, At({0, 0}));
  EXPECT_EQ(image->drawColor(), image->color * b->pressedColor);
  // The tint is multiplied in for drawing and not written to color, so the gray set by the game
  // survives the press.
  EXPECT_EQ(image->color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
  Up(1, At({0, 0}));
  EXPECT_EQ(image->drawColor(), image->color);
}

TEST_F(PointerTest, AButtonWithAPressedScaleShrinksWhileHeldAndComesBackWhole) {
  Button* b = MakeButton("Play", canvas, {0, 0}, {200, 100});
  b->pressedScale = 0.9f;
  b->transform().SetLocalScale({1.2f, 1.2f, 1.0f});  // an authored size is kept
  Down(1, At({0, 0}));
  // The pressed scale multiplies the scale the button had instead of replacing it: 1.2 * 0.9 =
  // 1.08.
  EXPECT_NEAR(b->transform().localScale().x, 1.08f, 1e-5f);
  Up(1, At({0, 0}));
  EXPECT_NEAR(b->transform().localScale().x, 1.2f, 1e-5f);
  Down(2, At({0, 0}));
  b->gameObject()->SetActive(false);  // a press cut short leaves no shrunk button behind
  EXPECT_NEAR(b->transform().localScale().x, 1.2f, 1e-5f);
}

TEST_F(PointerTest, AWidgetSwitchedOffWhilePressedGetsNoRelease) {
  auto* probe =
      MakeImage("Defend", canvas, {0, 0}, {100, 100})->gameObject()->AddComponent<PointerProbe>();
  Button* b = MakeButton("Pause", canvas, {300, 0}, {100, 100});
  Down(1, At({0, 0}));
  Down(2, At({300, 0}));
  probe->gameObject()->SetActive(false);
  b->gameObject()->SetActive(false);
  EXPECT_FALSE(b->isPressed());
  Up(1, At({0, 0}));
  Up(2, At({300, 0}));
  EXPECT_EQ(probe->Count("up"), 0);
  EXPECT_EQ(probe->Count("down"), 1);
}

TEST_F(PointerTest, ASecondDownOfTheSamePointerEndsTheFirstPressWithoutAClick) {
  int clicks = 0;
  Button* b = MakeButton("Button", canvas, {0, 0}, {200, 100}, &clicks);
  Down(1, At({0, 0}));
  // No up came for the first press. It is dropped without a click and a new one starts, so the
  // button still reads as pressed and the single up below gives one click.
  Down(1, At({0, 0}));
  EXPECT_TRUE(b->isPressed());
  EXPECT_EQ(clicks, 0);
  Up(1, At({0, 0}));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b->isPressed());
}

TEST_F(PointerTest, QueuedPointerEventsAreDeliveredInTheFrameBeforeUpdate) {
  int clicks = 0;
  MakeButton("Button", canvas, {0, 0}, {200, 100}, &clicks);
  eng::Input::pointers().Down(7, At({0, 0}));
  eng::Input::pointers().Up(7, At({0, 0}));
  // Queued events touch nothing until a frame runs. A down and an up delivered in the same frame
  // still make a full click.
  EXPECT_EQ(clicks, 0);
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(eng::Input::pointers().empty());
}

TEST_F(PointerTest, PressableObjectsAreTheVisibleOnesAPointerWouldReach) {
  MakeButton("PlayButton", canvas, {0, 100}, {200, 100});
  MakeButton("Covered", canvas, {0, -100}, {200, 100});
  MakeImage("Blocker", canvas, {0, -100}, {300, 150});
  Button* off = MakeButton("NotYet", canvas, {300, 100}, {100, 100});
  // Such a button still takes a press aimed at it, yet it does not count as pressable.
  off->SetInteractable(false);
  Button* hidden = MakeButton("Hidden", canvas, {-300, 100}, {100, 100});
  hidden->gameObject()->SetActive(false);
  MakeImage("Picture", canvas, {-300, -200}, {100, 100});  // no handler
  MakeImage("Joystick", canvas, {300, -200}, {100, 100})
      ->gameObject()
      ->AddComponent<PointerProbe>();
  // Under glass that takes no pointer, and under its own label: both still reached.
  MakeButton("UnderGlass", canvas, {-500, 0}, {100, 100});
  MakeImage("Glass", canvas, {-500, 0}, {150, 150})->raycastTarget = false;
  Button* labelled = MakeButton("Labelled", canvas, {500, 0}, {100, 100});
  MakeImage("Label", labelled->gameObject(), {0, 0}, {80, 80});
  // Inside a strip that clips it away at its centre.
  eng::RectTransform* strip = MakeRect("Strip", canvas, {0, 300}, {100, 50});
  strip->gameObject()->AddComponent<eng::RectMask2D>();
  // The button spans x 25 to 275 and the strip ends at 50, so a sliver of it stays visible. Its
  // centre at 150 is clipped, and the centre is what counts.
  MakeButton("ClippedAway", strip->gameObject(), {150, 0}, {250, 50});

  EXPECT_EQ(ui.PressableNames(),
            (std::vector<std::string>{"PlayButton", "Joystick", "UnderGlass", "Labelled"}));
  EXPECT_NE(ui.FindPressable("PlayButton"), nullptr);
  for (const char* name : {"Covered", "NotYet", "Hidden", "Picture", "Nobody", "ClippedAway"}) {
    EXPECT_EQ(ui.FindPressable(name), nullptr) << name;
  }
}

TEST_F(PointerTest, APressByNameGoesThroughThePointerPathAtTheCentre) {
  int clicks = 0;
  MakeButton("PlayButton", canvas, {200, 100}, {200, 100}, &clicks);
  Button* covered = MakeButton("Covered", canvas, {-200, 0}, {100, 100});
  MakeImage("Blocker", canvas, {-200, 0}, {120, 120});

  ASSERT_TRUE(ui.PressWidget("PlayButton", 900));
  // PressWidget has queued a down at the widget's centre, (840, 260) in the window. Nothing is
  // pressed until the frame delivers it.
  EXPECT_EQ(eng::Input::pointers().PositionOf(900), At({200, 100}));
  Frame();
  EXPECT_TRUE(ui.dispatcher().IsPressing(900));
  EXPECT_EQ(clicks, 0);
  ui.ReleasePointer(900);
  Frame();
  EXPECT_EQ(clicks, 1);

  // A refused press must queue nothing, which the empty queue below confirms; otherwise the next
  // frame would press the blocker.
  EXPECT_FALSE(ui.PressWidget("Covered", 901));
  EXPECT_FALSE(ui.PressWidget("Missing", 902));
  EXPECT_TRUE(eng::Input::pointers().empty());
  EXPECT_FALSE(covered->isPressed());
}

TEST(UiSystemMissing, ACanvasWithoutAUiSystemIsReportedOnceAndTakenUpByALaterOne) {
  eng::LogCapture log;
  // A plain engine instead of the fixture, whose engine has a UiSystem from the start.
  eng::Engine engine;
  eng::SceneObject* first = eng::CreateObject("Canvas");
  first->AddComponent<eng::Canvas>();
  eng::CreateObject("Image", &first->transform())->AddComponent<eng::Image>();
  eng::CreateObject("Other")->AddComponent<eng::Canvas>();
  EXPECT_EQ(log.Count("no UiSystem in the engine: the UI is neither drawn nor pressed"), 1);

  auto& ui = engine.AddSystem<eng::UiSystem>();
  eng::UiDrawList list;
  ui.BuildDrawList(list);
  // The quad is the image on the first canvas, made before the system existed. The second canvas
  // has nothing to draw.
  EXPECT_EQ(list.quads.size(), 1u);
}

}  // namespace
}  // namespace uitest
