/*
 * Feeds keys, pad buttons and stick positions to TouchEmulation and compares the pointer events
 * that come out at a recording target. Buttons press and release their widget as soon as the input
 * arrives, while the joystick gathers its input and moves on Update. The target supplies the
 * widget rectangles, so the expected coordinates follow from those numbers. The last tests read
 * bindings from JSON and check that a bad file yields no bindings and a message.
 */
#include "engine/platform/TouchEmulation.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"

namespace eng {
namespace {

// Widgets on a screen, and the pointer events that reached them.
class RecordingTarget : public PointerTarget {
 public:
  // No rectangle for an unknown name: this is how a test makes a widget missing from the screen.
  std::optional<ScreenRect> FindWidget(const std::string& name) override {
    auto it = widgets.find(name);
    if (it == widgets.end()) return std::nullopt;
    return it->second;
  }
  void Pointer(PointerPhase phase, glm::vec2 p, int id) override {
    // Indexed by the phase's numeric value, so this list must keep the order of the PointerPhase
    // enum.
    const char* names[] = {"down", "drag", "up"};
    events.push_back(fmt::format("{} {} {} {}", names[static_cast<int>(phase)], p.x, p.y, id));
  }

  // The centres are (1050, 550) and (200, 500), and the joystick reaches 100 to each side.
  // KickButton is left out on purpose: the missing widget test needs it absent.
  std::map<std::string, ScreenRect> widgets = {
      {"PunchButton", {{1000, 500}, {1100, 600}}},
      {"Joystick", {{100, 400}, {300, 600}}},
  };
  std::vector<std::string> events;
};

// Reads the bindings file from the data directory, so a change of keys there can fail these tests.
// They count on J and the pad's x for PunchButton, and on K for KickButton. The check is an EXPECT
// because a fatal ASSERT cannot be used in a function that returns a value.
TouchBindings DefaultBindings() {
  TouchBindings b = TouchBindings::Load(std::string(TURNBUCKLE_DATA_DIR) + "/touch-bindings.json");
  EXPECT_EQ(b.buttons.size(), 4u);
  return b;
}

using Events = std::vector<std::string>;

// Pressed as "j" and released as "J": key names match whatever their case, or the button would
// stay held.
TEST(TouchEmulation, BoundKeyPressesAndReleasesItsWidgetAtItsCentre) {
  RecordingTarget target;
  TouchEmulation emulation(DefaultBindings(), target);
  emulation.KeyDown("j");
  EXPECT_TRUE(emulation.ButtonHeld("PunchButton"));
  emulation.KeyUp("J");
  EXPECT_FALSE(emulation.ButtonHeld("PunchButton"));
  EXPECT_EQ(target.events, (Events{"down 1050 550 1000", "up 1050 550 1000"}));
}

// The second press sends no second down, and the first release sends no up; only the last holder
// to let go ends the touch.
TEST(TouchEmulation, KeyAndPadButtonOnOneWidgetHoldItUntilBothLetGo) {
  RecordingTarget target;
  TouchEmulation emulation(DefaultBindings(), target);
  emulation.KeyDown("J");
  emulation.GamepadButton("x", true);
  emulation.KeyUp("J");
  EXPECT_EQ(target.events, Events{"down 1050 550 1000"});
  emulation.GamepadButton("x", false);
  EXPECT_EQ(target.events.back(), "up 1050 550 1000");
}

// Three presses give one log line, so a key hit again and again on a screen without its widget
// does not flood the log.
TEST(TouchEmulation, MissingWidgetIsReportedOnceAndNothingIsPressed) {
  RecordingTarget target;
  TouchEmulation emulation(DefaultBindings(), target);
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    emulation.KeyDown("K");
    emulation.KeyUp("K");
  }
  EXPECT_TRUE(target.events.empty());
  EXPECT_EQ(log.Count("touch emulation: no visible widget 'KickButton' to press"), 1);
}

// The keys held together, the direction they add up to, and the full text of the drag event they
// cause.
struct StickCase {
  std::vector<const char*> keys;
  glm::vec2 direction;
  const char* drag;
};

class TouchEmulationJoystick : public testing::TestWithParam<StickCase> {};

TEST_P(TouchEmulationJoystick, DirectionKeysDragTheJoystickFromItsCentre) {
  RecordingTarget target;
  TouchEmulation emulation(DefaultBindings(), target);
  for (const char* key : GetParam().keys) emulation.KeyDown(key);
  emulation.Update();
  EXPECT_FLOAT_EQ(emulation.joystickDirection().x, GetParam().direction.x);
  EXPECT_FLOAT_EQ(emulation.joystickDirection().y, GetParam().direction.y);
  // One Update sends both events: the touch lands on the centre first, then drags out by the
  // direction times the reach.
  EXPECT_EQ(target.events, (Events{"down 200 500 1004", GetParam().drag}));
  for (const char* key : GetParam().keys) emulation.KeyUp(key);
  emulation.Update();
  // Dropping the five characters of "drag " leaves the position and id, so the up must come where
  // the drag ended and not back at the centre.
  EXPECT_EQ(target.events.back(), fmt::format("up {}", std::string(GetParam().drag).substr(5)));
}

// Screen y grows downwards, so W gives -1. Two keys are scaled to length 1: 0.7071 * 100 moves the
// touch from (200, 500) to (270.7107, 429.2893), not to the corner at (300, 400).
INSTANTIATE_TEST_SUITE_P(Directions, TouchEmulationJoystick,
                         testing::Values(StickCase{{"RightArrow"}, {1, 0}, "drag 300 500 1004"},
                                         StickCase{{"Left"}, {-1, 0}, "drag 100 500 1004"},
                                         StickCase{{"W"}, {0, -1}, "drag 200 400 1004"},
                                         StickCase{{"S"}, {0, 1}, "drag 200 600 1004"},
                                         StickCase{{"Up", "D"},
                                                   {0.70710677f, -0.70710677f},
                                                   "drag 270.7107 429.2893 1004"}));

// A stick at (0.1, 0.1) is about 0.14 from its centre, inside the dead zone, and touches nothing.
// Beyond it the value is used as it is, not rescaled: -0.5 drags to 200 - 0.5 * 100 = 150.
TEST(TouchEmulation, JoystickFollowsTheStickBeyondItsDeadZone) {
  RecordingTarget target;
  TouchEmulation emulation(DefaultBindings(), target);
  emulation.GamepadStick("left", {0.1f, 0.1f});
  emulation.Update();
  EXPECT_TRUE(target.events.empty());
  emulation.GamepadStick("left", {-0.5f, 0.0f});
  emulation.Update();
  emulation.GamepadStick("left", {-1.0f, 0.0f});
  emulation.Update();
  emulation.Update();  // unchanged: no further drag
  emulation.GamepadStick("left", {0.0f, 0.0f});
  emulation.Update();
  EXPECT_EQ(target.events, (Events{"down 200 500 1004", "drag 150 500 1004", "drag 100 500 1004",
                                   "up 100 500 1004"}));
}

// The held button and the joystick each get their up, the joystick's at its dragged position,
// without waiting for another Update.
TEST(TouchEmulation, ReleaseAllLetsGoOfEveryPointer) {
  RecordingTarget target;
  TouchEmulation emulation(DefaultBindings(), target);
  emulation.KeyDown("J");
  emulation.KeyDown("Left");
  emulation.Update();
  emulation.ReleaseAll();
  EXPECT_EQ(target.events, (Events{"down 1050 550 1000", "down 200 500 1004", "drag 100 500 1004",
                                   "up 1050 550 1000", "up 100 500 1004"}));
}

// A button without its widget is refused, and the problem text names the missing key. A file that
// is not there gives empty bindings and a log line, so the caller can go on without them.
TEST(TouchBindings, BadFileLeavesNoBindingsAndSaysSo) {
  nlohmann::json doc = nlohmann::json::parse(R"({"buttons": [{"keys": ["J"]}]})");
  TouchBindings b;
  std::string problem;
  EXPECT_FALSE(TouchBindings::FromJson(doc, b, problem));
  EXPECT_NE(problem.find("widget"), std::string::npos);
  LogCapture log;
  TouchBindings missing = TouchBindings::Load("/nonexistent/bindings.json");
  EXPECT_TRUE(missing.buttons.empty());
  EXPECT_TRUE(log.Contains("touch emulation: no bindings file"));
}

// A joystick number the stick cannot work with refuses the file with one line
// naming the key and its range; the keys then press nothing rather than drive
// a stick that never moves or flies off the screen.
TEST(TouchBindings, AJoystickNumberOutOfItsRangeRefusesTheFile) {
  // The first row lies within both ranges and must load without a word. The last shows that a
  // value of the wrong type gets the same message as a number out of range.
  const struct {
    const char* joystick;
    const char* problem;  // empty: read
  } cases[] = {
      {R"({"widget": "J", "deadZone": 0.5, "reach": 2})", ""},
      {R"({"widget": "J", "deadZone": 1})", "joystick.deadZone: expected a number from 0 to 0.9"},
      {R"({"widget": "J", "deadZone": -0.1})",
       "joystick.deadZone: expected a number from 0 to 0.9"},
      {R"({"widget": "J", "reach": 0})", "joystick.reach: expected a number from 0.1 to 4"},
      {R"({"widget": "J", "reach": 1e30})", "joystick.reach: expected a number from 0.1 to 4"},
      {R"({"widget": "J", "reach": "far"})", "joystick.reach: expected a number from 0.1 to 4"},
  };
  // The process id keeps test programs running at the same time from writing to one another's
  // file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("touch-bindings-" + std::to_string(::getpid()));
  for (const auto& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(file) << R"({"buttons": [{"widget": "P", "keys": ["J"]}], "joystick": )"
                        << c.joystick << "}";
    LogCapture log;
    TouchBindings b = TouchBindings::Load(file);
    if (*c.problem == '\0') {
      EXPECT_TRUE(log.lines().empty()) << c.joystick;
      EXPECT_EQ(b.buttons.size(), 1u) << c.joystick;
      continue;
    }
    // Fatal, because the next lines read the first entry.
    ASSERT_EQ(log.lines().size(), 1u) << c.joystick;
    EXPECT_NE(log.lines()[0].text.find(file.string()), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find(c.problem), std::string::npos) << log.lines()[0].text;
    // The button P is valid by itself, but one bad joystick number drops the whole file, not just
    // the joystick.
    EXPECT_TRUE(b.buttons.empty()) << c.joystick;
    EXPECT_TRUE(b.joystick.widget.empty()) << c.joystick;
  }
  std::filesystem::remove(file);
  LogCapture log;
  EXPECT_TRUE(TouchBindings::Load("/dev/zero").buttons.empty());  // never read to its end
  EXPECT_TRUE(log.Contains("not a regular file"));
}

}  // namespace
}  // namespace eng
