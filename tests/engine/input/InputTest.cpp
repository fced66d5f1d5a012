/*
 * Checks the static Input state: keys, buttons, stick and key-driven axes, and the settings that
 * define them. No engine runs here; the tests play the loop's part by calling NextFrame, then
 * feeding events with the Set calls, then reading. That order matters, since BeginFrame ends the
 * down and up flags of the frame before, and key axes move with eng::Time::unscaledTime. Input and
 * Time are static, so SetUp resets both. The settings tests parse JSON from strings or a temporary
 * file and check what bad entries leave in the log.
 */
#include <gtest/gtest.h>

#include "fixtures/TempPath.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace {

using eng::Input;
using eng::KeyCode;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Time::Reset();
    Input::Reset();
  }
  // The loop's order: roll the flags, feed the frame's events, run the frame.
  void NextFrame(double seconds = 1.0 / 60.0) {
    // Time moves after the flags roll, so a key axis must work out its value from unscaledTime
    // when it is read, not in BeginFrame.
    Input::BeginFrame();
    eng::Time::unscaledTime += seconds;
  }
};

TEST_F(InputTest, KeyFlagsLastOneFrameAndHeldLastsUntilRelease) {
  struct Step {
    const char* what;
    int event;  // +1 press, -1 release, 0 none (after BeginFrame)
    bool held, down, up;
  };
  const Step steps[] = {
      {"pressed", +1, true, true, false},
      {"still held", 0, true, false, false},
      {"released", -1, false, false, true},
      {"idle", 0, false, false, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    NextFrame();
    if (s.event != 0) Input::SetKey(KeyCode::Z, s.event > 0);
    EXPECT_EQ(Input::GetKey(KeyCode::Z), s.held);
    EXPECT_EQ(Input::GetKeyDown(KeyCode::Z), s.down);
    EXPECT_EQ(Input::GetKeyUp(KeyCode::Z), s.up);
    EXPECT_EQ(Input::GetKey("Z"), s.held);
    EXPECT_EQ(Input::GetKeyDown("z"), s.down);
  }
}

TEST_F(InputTest, APressAndReleaseBetweenTwoFramesReadsAsDownAndUp) {
  NextFrame();
  Input::SetKey(KeyCode::Space, true);
  Input::SetKey(KeyCode::Space, false);
  // The key is up again by now, so reading the held state alone would miss the tap; the two flags
  // keep it for this frame.
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  // A repeated press from the keyboard's auto-repeat is not a new press.
  NextFrame();
  Input::SetKey(KeyCode::C, true);
  NextFrame();
  Input::SetKey(KeyCode::C, true);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::C));
  EXPECT_TRUE(Input::GetKey(KeyCode::C));
}

TEST_F(InputTest, KeysAreFoundByTheirNames) {
  struct Case {
    const char* name;
    KeyCode key;
  };
  const Case cases[] = {
      {"Escape", KeyCode::Escape},
      {"escape", KeyCode::Escape},
      {"Esc", KeyCode::Escape},
      {"Space", KeyCode::Space},
      {"A", KeyCode::A},
      {"z", KeyCode::Z},
      {"LeftArrow", KeyCode::LeftArrow},
      {"Left arrow", KeyCode::LeftArrow},
      {"left", KeyCode::LeftArrow},
      {"UpArrow", KeyCode::UpArrow},
      {"Return", KeyCode::Return},
      {"Enter", KeyCode::Return},
      {"5", KeyCode::Alpha5},
      {"F12", KeyCode::F12},
      {"joystick button 0", KeyCode::JoystickButton0},
      {"JoystickButton3", KeyCode::JoystickButton3},
      {"Mouse 0", KeyCode::Mouse0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(eng::KeyFromName(k.name).has_value());
    EXPECT_EQ(*eng::KeyFromName(k.name), k.key);
    // The name given back may differ from the one looked up, as "Esc" and "Escape" share a key, so
    // the round trip compares keys and not text.
    EXPECT_EQ(eng::KeyFromName(eng::KeyName(k.key)), k.key);
  }
  for (const char* bad : {"", "Nope", "joystick button 16", "None"}) {
    EXPECT_FALSE(eng::KeyFromName(bad).has_value()) << bad;
  }
}

TEST_F(InputTest, AnUnknownKeyNameReadsAsUpAndIsLoggedOnce) {
  eng::LogCapture log;
  EXPECT_FALSE(Input::SetKey("Hyper", true));
  EXPECT_FALSE(Input::GetKey("Hyper"));
  EXPECT_FALSE(Input::GetKeyDown("Hyper"));
  // Three calls with the same bad name leave one line, so a name polled every frame does not flood
  // the log.
  EXPECT_EQ(log.Count("unknown key: Hyper"), 1);
}

TEST_F(InputTest, MouseAndJoypadButtonsShareTheKeyState) {
  NextFrame();
  Input::SetMouseButton(0, true);
  Input::SetJoystickButton(2, true);
  Input::SetMousePosition({100, 200});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 200));
  // Button 2 alone is down; its neighbours are read by number and by name, so an index off by one
  // would show.
  for (int b = 0; b < 4; ++b) {
    EXPECT_EQ(Input::GetJoystickButton(b), b == 2) << b;
    EXPECT_EQ(Input::GetKey("joystick button " + std::to_string(b)), b == 2) << b;
  }
  EXPECT_TRUE(Input::GetButtonDown("joystick button 2"));
  NextFrame();
  Input::SetJoystickButton(2, false);
  EXPECT_TRUE(Input::GetJoystickButtonUp(2));
  EXPECT_FALSE(Input::GetJoystickButton(2));
  Input::SetMouseButton(0, false);
  Input::SetJoystickButton(99, true);  // out of range: ignored
  // Everything pressed above has been released, so this would be true only if button 99 had been
  // stored.
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, StickAxesHaveADeadZoneAndStretchTheRest) {
  struct Case {
    float raw;
    float leftRight;  // "Joypad Left-Right": dead zone 0.19
  };
  // The range past the dead zone is stretched to run from 0 to 1: 0.595 gives (0.595 - 0.19) / (1
  // - 0.19) = 0.405 / 0.81 = 0.5. Without the stretch the axis would jump from 0 to 0.19 at the
  // edge.
  const Case cases[] = {
      {0.0f, 0.0f},     {0.1f, 0.0f}, {0.19f, 0.0f},  {-0.19f, 0.0f}, {0.595f, 0.5f},
      {-0.595f, -0.5f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {1.7f, 1.0f},  // beyond the device's range
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.raw);
    Input::SetJoystickAxis(0, k.raw);
    EXPECT_NEAR(Input::GetAxis("Joypad Left-Right"), k.leftRight, 1e-5f);
  }
  // NaN fails every ordered comparison, so range checks alone may let it through; it must read as
  // a stick at rest.
  Input::SetJoystickAxis(0, NAN);
  EXPECT_EQ(Input::GetAxis("Joypad Left-Right"), 0.0f);
}

TEST_F(InputTest, UpOnTheStickReadsPositiveOnTheUpDownAxis) {
  Input::SetJoystickAxis(1, -1.0f);  // the device's y grows downward
  EXPECT_FLOAT_EQ(Input::GetAxis("Joypad Up-Down"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
  Input::SetJoystickAxis(1, 0.5f);
  EXPECT_LT(Input::GetAxis("Joypad Up-Down"), 0.0f);
}

TEST_F(InputTest, DeadZoneAndSensitivityComeFromTheSettings) {
  const auto settings = eng::InputSettings::Parse(R"({"axes": [
      {"name": "Joypad Left-Right", "type": "joystick", "axis": 0, "deadZone": 0.5, "sensitivity": 2},
      {"name": "Joypad Up-Down", "type": "joystick", "axis": 1, "deadZone": 0.0, "invert": true}
  ]})");
  ASSERT_TRUE(settings.has_value());
  Input::SetSettings(*settings);
  Input::SetJoystickAxis(0, 0.4f);
  EXPECT_EQ(Input::GetAxis("Joypad Left-Right"), 0.0f);
  Input::SetJoystickAxis(0, 0.6f);
  // 0.6 with a dead zone of 0.5 gives 0.1 / 0.5 = 0.2. GetAxisRaw stops there; GetAxis also
  // multiplies by the sensitivity of 2, giving 0.4.
  EXPECT_NEAR(Input::GetAxisRaw("Joypad Left-Right"), 0.2f, 1e-5f);
  EXPECT_NEAR(Input::GetAxis("Joypad Left-Right"), 0.4f, 1e-5f);
  Input::SetJoystickAxis(1, 0.05f);
  EXPECT_NEAR(Input::GetAxis("Joypad Up-Down"), -0.05f, 1e-5f);
}

TEST_F(InputTest, BadSettingsEntriesAreLeftOutWithALine) {
  eng::LogCapture log;
  const auto settings = eng::InputSettings::Parse(R"({"axes": [
      {"name": "Fire", "positive": "NoSuchKey"},
      {"type": "keys"},
      {"name": "Spin", "type": "wheel"},
      {"name": "Tilt", "type": "joystick", "deadZone": "lots"},
      {"name": "Fire", "positive": "Z"}
  ]})");
  ASSERT_TRUE(settings.has_value());
  ASSERT_EQ(settings->axes.size(), 1u);
  EXPECT_EQ(settings->axes[0].positive, KeyCode::Z);
  // Four bad entries, one line each. They are counted before the two parses below, which fail as a
  // whole and may add lines of their own.
  EXPECT_EQ(log.lines().size(), 4u);
  EXPECT_FALSE(eng::InputSettings::Parse("[1, 2").has_value());
  EXPECT_FALSE(eng::InputSettings::Parse(R"({"axis": []})").has_value());
}

TEST_F(InputTest, SettingsLoadFromAFileOrFallBackToTheDefaults) {
  const auto file = testing_support::TempPath("input-settings.json");
  {
    // The inner block closes the stream, so the text is in the file before LoadFile reads it.
    std::ofstream out(file);
    out << R"({"axes": [{"name": "Joypad Left-Right", "type": "joystick", "deadZone": 0.3}]})";
  }
  const auto loaded = eng::InputSettings::LoadFile(file);
  // Removed before the asserts, which can leave the test early, and so that the later load finds
  // no file at this path.
  std::filesystem::remove(file);
  ASSERT_TRUE(loaded.has_value());
  ASSERT_EQ(loaded->axes.size(), 1u);
  EXPECT_FLOAT_EQ(loaded->axes[0].deadZone, 0.3f);

  eng::LogCapture log;
  EXPECT_FALSE(eng::InputSettings::LoadFile(file).has_value());
  const eng::InputSettings fallback = eng::InputSettings::LoadOrDefaults("NoSuchInputSettings");
  EXPECT_TRUE(fallback.Has("Joypad Up-Down"));
  EXPECT_TRUE(log.Contains("NoSuchInputSettings not found"));
}

TEST_F(InputTest, KeyAxesRunTowardTheirKeysAndSnapBackOnAReversal) {
  // "Horizontal": 3 units a second toward the keys, 3 back to rest.
  NextFrame();
  Input::SetKey(KeyCode::RightArrow, true);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  NextFrame(0.1);
  // 3 units x 0.1 s = 0.3. Another 0.5 s would give 1.8 and is held at 1, and 0.2 s after the
  // release takes off 0.6.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-4f);
  NextFrame(0.5);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  Input::SetKey(KeyCode::RightArrow, false);
  NextFrame(0.2);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.4f, 1e-4f);
  // Without the snap to 0 the axis would stand at 0.4 - 0.3 = 0.1 and still point right.
  Input::SetKey(KeyCode::A, true);  // the other way: from 0 at once
  NextFrame(0.1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-4f);
  Input::SetKey(KeyCode::D, true);  // both ways: back to rest
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputTest, TheStrongerSourceOfANamedAxisWins) {
  Input::SetJoystickAxis(0, -0.6f);
  Input::SetKey(KeyCode::RightArrow, true);
  // A sum of the two sources would be about -0.35 and fail the check, so the stronger one is taken
  // whole.
  NextFrame(0.05);  // keys at 0.15, the stick near -0.5
  EXPECT_LT(Input::GetAxis("Horizontal"), -0.4f);
  NextFrame(1.0);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
}

TEST_F(InputTest, NamedButtonsReadTheirPositiveKeys) {
  NextFrame();
  Input::SetKey(KeyCode::JoystickButton0, true);
  EXPECT_TRUE(Input::GetButtonDown("Submit"));
  EXPECT_TRUE(Input::GetButton("Submit"));
  EXPECT_FALSE(Input::GetButton("Jump"));
  eng::LogCapture log;
  EXPECT_FALSE(Input::GetButton("Fire9"));
  EXPECT_EQ(Input::GetAxis("Fire9"), 0.0f);
  EXPECT_EQ(log.Count("input button not set up: Fire9"), 1);
  EXPECT_EQ(log.Count("input axis not set up: Fire9"), 1);
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverything) {
  NextFrame();
  Input::SetKey(KeyCode::LeftArrow, true);
  Input::SetJoystickAxis(0, 1.0f);
  NextFrame();
  // The held key reads as released in this same frame, so code that waits for GetKeyUp is not left
  // hanging.
  Input::ReleaseAll();
  EXPECT_FALSE(Input::anyKey());
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
  EXPECT_EQ(Input::GetAxisRaw("Joypad Left-Right"), 0.0f);
}

}  // namespace
