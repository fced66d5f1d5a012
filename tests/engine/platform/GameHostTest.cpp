/*
 * Runs the whole game host against the small "HostTest" scene and checks what comes out: the exit
 * code, the log, the JSON state dumps, the frame count and the files written. Most tests take
 * options from Headless(), change a few fields and call Run(), which blocks until the script,
 * stream, time limit, screenshot or signal ends the run. Two tests call Start() instead and step
 * the frames by hand. Exit code 0 is a normal end, 1 a failed final write and 2 a bad script or
 * scene name. Script verbs, Prefs and Time are shared by the whole process, so tests that change
 * them also restore them or set them first.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptCommandTable.h"
#include "engine/platform/TouchEmulation.h"
#include "engine/ui/Button.h"
#include "fixtures/TempPath.h"
#include "tests/engine/platform/HostFixture.h"

namespace hosttest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads the dump output as one JSON document per line. A line that is not valid JSON, a blank one
// included, makes json::parse throw and so fails the test.
std::vector<json> DumpLines(const std::string& text) {
  std::vector<json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

fs::path TempFile(const std::string& name) {
  return testing_support::TempPath(name);
}

// Script times turn into frames at 60 a second: the dump at 2 s is frame 120 and the quit at 3 s
// is frame 180. The line at 4 s lies after the quit and must not run or lengthen the run.
TEST_F(HostFixture, ScriptedRunTapsPressesKeysDumpsStateAndQuits) {
  int code =
      Run(Headless("at 0.5 tap PlayButton\n"
                   "at 1 tap NoSuchButton   # logged, and the run goes on\n"
                   "at 1.5 key Escape\n"
                   "at 2 dump-state\n"
                   "at 3 quit\n"
                   "at 4 key J\n"));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(log.Count("clicked PlayButton"), 1);
  EXPECT_EQ(log.Count("script line 2: tap NoSuchButton: no visible, pressable object of that name"),
            1);
  EXPECT_EQ(log.Count("probe: back"), 1);
  EXPECT_EQ(eng::Time::frameCount, 180);
  std::vector<json> dumps = DumpLines(out.str());
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["scene"], "HostTest");
  EXPECT_EQ(dumps[0]["frame"], 120);
  EXPECT_EQ(dumps[0]["time"], 2.0);
  EXPECT_EQ(dumps[0]["units"], json::array());
  // The dump lists buttons by name. Searching for each name leaves their order free.
  const json& buttons = dumps[0]["buttons"];
  EXPECT_NE(std::find(buttons.begin(), buttons.end(), "PlayButton"), buttons.end());
  EXPECT_NE(std::find(buttons.begin(), buttons.end(), "PunchButton"), buttons.end());
}

TEST_F(HostFixture, BadScriptLineStopsTheRunBeforeItStarts) {
  // The frame count is static and may hold the frames of an earlier test; zeroing it makes the
  // check for 0 below show that this run made no frame.
  eng::Time::Reset();
  EXPECT_EQ(Run(Headless("at 1 tap PlayButton\nat soon quit\n")), 2);
  // The good first line must not act either: the whole script is parsed before the first frame.
  EXPECT_TRUE(log.Contains("script line 2: bad time 'soon'"));
  EXPECT_EQ(eng::Time::frameCount, 0);
  EXPECT_FALSE(log.Contains("clicked PlayButton"));
}

TEST_F(HostFixture, UnknownFirstSceneIsABadValue) {
  eng::HostOptions options = Headless("");
  options.firstScene = "NoSuchScene";
  EXPECT_EQ(Run(options), 2);
  EXPECT_TRUE(log.Contains("no scene named 'NoSuchScene'"));
}

// Pausing at 1 s freezes game time near 1.0, yet the dump still comes at frame 120, 2 s into the
// run. If the script followed game time, the dump and the quit would never come due.
TEST_F(HostFixture, ScriptClockRunsOnWhileTheGameIsPaused) {
  eng::ScriptCommandTable::Game().Register(
      "pause", [](const std::vector<std::string>&) { return std::string(); },
      [](const eng::ScriptCommand&, eng::ScriptRunner&) { eng::Time::timeScale = 0.0f; });
  int code = Run(Headless("at 1 pause\nat 2 dump-state\nat 2.5 quit\n"));
  // The table is shared by the process, so the verb is taken out before the checks; a failed
  // ASSERT returns early and would otherwise leave it behind for later tests.
  eng::ScriptCommandTable::Game().Unregister("pause");
  EXPECT_EQ(code, 0);
  std::vector<json> dumps = DumpLines(out.str());
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["frame"], 120);
  EXPECT_EQ(dumps[0]["timeScale"], 0.0);
  EXPECT_NEAR(dumps[0]["time"].get<double>(), 1.0, 1e-3);
}

// The relative line counts from the one before it: 1 + 0.5 = 1.5 s, frame 90. No quit line is
// needed, since the end of the stream ends the run on that same frame.
TEST_F(HostFixture, FollowsAStreamAndEndsWithIt) {
  std::istringstream lines("at 1 dump-state\nat +0.5 dump-state\n");
  eng::HostOptions options = Headless("");
  // Headless() fills in a script text even when given an empty one; it is cleared so that the
  // stream is the run's only source of commands.
  options.scriptText.reset();
  options.scriptStream = &lines;
  EXPECT_EQ(Run(options), 0);
  std::vector<json> dumps = DumpLines(out.str());
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["frame"], 60);
  EXPECT_EQ(dumps[1]["frame"], 90);
  EXPECT_EQ(eng::Time::frameCount, 90);
}

TEST_F(HostFixture, SecondsBoundARunWithoutScript) {
  eng::HostOptions options = Headless("");
  options.scriptText.reset();
  // 1.5 s at 60 frames a second is 90 frames.
  options.seconds = 1.5;
  EXPECT_EQ(Run(options), 0);
  EXPECT_EQ(eng::Time::frameCount, 90);
}

TEST_F(HostFixture, BoundKeyPressesAndReleasesTheNamedButtonThroughThePointerPath) {
  host = std::make_unique<eng::GameHost>(Headless(""));
  // Start() returns a value only when it fails. Unlike Run() it leaves the frames to the test, so
  // the state between press and release can be seen.
  ASSERT_FALSE(host->Start().has_value());
  auto* punch = eng::SceneObject::Find("PunchButton")->GetComponent<eng::Button>();
  host->Key("J", true);
  host->engine().Frame(1.0f / 60.0f);
  EXPECT_TRUE(punch->isPressed());
  // A button clicks on release, not on press, so nothing may be logged while the key is still
  // held.
  EXPECT_FALSE(log.Contains("clicked PunchButton"));
  host->Key("J", false);
  host->engine().Frame(1.0f / 60.0f);
  EXPECT_FALSE(punch->isPressed());
  EXPECT_EQ(log.Count("clicked PunchButton"), 1);
}

TEST_F(HostFixture, ArrowKeysHoldAndMoveTheNamedJoystick) {
  host = std::make_unique<eng::GameHost>(Headless(""));
  ASSERT_FALSE(host->Start().has_value());
  auto* stick = eng::SceneObject::Find("Joystick")->GetComponent<JoystickProbe>();
  // One frame as the host would run it: the emulation first turns the held keys into pointer
  // calls, then the engine handles them in the same frame.
  auto step = [&] {
    host->touchEmulation()->Update();
    host->engine().Frame(1.0f / 60.0f);
  };
  host->Key("RightArrow", true);
  step();
  host->Key("Up", true);
  step();
  // Both keys go up before the next step, so the stick sees one "up" and no drag back to a single
  // direction.
  host->Key("RightArrow", false);
  host->Key("Up", false);
  step();
  // The joystick's centre is (190, 560) in the window; 100 pixels is a full push.
  const int id = host->touchEmulation()->joystickPointerId();
  // Three steps give four calls, because the first step both puts the pointer down at the centre
  // and drags it to full push, 190 + 100 = 290.
  ASSERT_EQ(stick->calls.size(), 4u);
  EXPECT_EQ(stick->calls[0].what, "down");
  EXPECT_EQ(stick->calls[0].pointerId, id);
  EXPECT_EQ(stick->calls[0].position, glm::vec2(190, 560));
  EXPECT_EQ(stick->calls[1].what, "drag");
  EXPECT_EQ(stick->calls[1].position, glm::vec2(290, 560));
  EXPECT_EQ(stick->calls[2].what, "drag");
  // Two arrows together still make a push of 100 pixels, not 141: each axis gets 100 / √2 = 70.71.
  // Window y grows downwards, so "Up" lowers y from 560 to about 489.29.
  EXPECT_NEAR(stick->calls[2].position.x, 190 + 70.71f, 0.01f);
  EXPECT_NEAR(stick->calls[2].position.y, 560 - 70.71f, 0.01f);
  EXPECT_EQ(stick->calls[3].what, "up");
}

TEST_F(HostFixture, HeadlessRunWritesTheAudioTrace) {
  const fs::path trace = TempFile("trace.txt");
  eng::HostOptions options = Headless("at 0.5 quit\n");
  options.audioTraceFile = trace.string();
  EXPECT_EQ(Run(options), 0);
  std::ifstream in(trace);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // The trace line carries the object's name, "Crowd", then the clip's, "crowd", then the event.
  // The source plays on awake, so half a second is enough to see it.
  EXPECT_NE(text.find("Crowd crowd play"), std::string::npos) << text;
  fs::remove(trace);
}

// A run whose own files could not be written at its end must not look like
// one that did: each failure is a line and the exit code is 1.
TEST_F(HostFixture, AFinalWriteThatFailsEndsTheRunWithCodeOne) {
  // A plain file stands where the paths need a folder, so creating anything below it fails
  // whatever the user's rights are.
  const fs::path blocked = TempFile("blocked");
  std::ofstream(blocked) << "a file where a folder should be";
  const struct {
    const char* what;
    bool traceBlocked, prefsBlocked;
    const char* line;
    // Window runs: the screenshot and the frame log.
    const char* screenshot = nullptr;
    // The null defaults let the headless cases leave both window fields out; a non-null one turns
    // the case into a window run.
    const char* frameLog = nullptr;
  } cases[] = {
      {"the audio trace", true, false, "cannot write the audio trace"},
      {"the saved progress", false, true, "prefs: cannot write"},
      {"the screenshot", false, false, "could not be written", "blocked/shot.png"},
      {"the frame log that cannot be opened", false, false, "frame log: cannot write", nullptr,
       "blocked/frames.txt"},
      {"the frame log whose lines cannot be put on disk", false, false, "frame log: cannot write",
       nullptr, "/dev/full"},
  };
  // Puts names that start with "blocked/" (8 characters) under the blocking file, so
  // "blocked/shot.png" becomes its child shot.png. Other paths pass unchanged: /dev/full can be
  // opened on Linux, but writes to it fail for lack of space.
  const auto inBlocked = [&](const char* path) {
    const std::string_view p(path);
    return p.starts_with("blocked/") ? (blocked / p.substr(8)).string() : std::string(p);
  };
  for (const auto& c : cases) {
#ifdef __EMSCRIPTEN__
    // Under node there is no window to open: the web build keeps to the headless cases.
    if (c.screenshot || c.frameLog) continue;
#endif
    eng::Prefs::Open(c.prefsBlocked ? blocked / "prefs.json" : TempFile("final-prefs.json"));
    // Changes a saved value during the run, so that there is progress to write at its end.
    eng::ScriptCommandTable::Game().Register(
        "earn", [](const std::vector<std::string>&) { return std::string(); },
        [](const eng::ScriptCommand&, eng::ScriptRunner&) { eng::Prefs::SetInt("cash", 1); });
    eng::HostOptions options = Headless("at 0.1 earn\nat 0.2 quit\n");
    options.audioTraceFile = (c.traceBlocked ? blocked / "trace.txt" : TempFile("t.txt")).string();
    if (c.screenshot || c.frameLog) {
      options.headless = false;
      options.audioTraceFile.clear();  // only the null audio device keeps one
    }
    if (c.screenshot) {
      // Without a script, the screenshot at 0.25 s is what ends the run.
      options.scriptText.reset();
      options.screenshotFile = inBlocked(c.screenshot);
      options.screenshotAt = 0.25;
    }
    if (c.frameLog) options.frameLogFile = inBlocked(c.frameLog);
    EXPECT_EQ(Run(options), 1) << c.what;
    eng::ScriptCommandTable::Game().Unregister("earn");
    EXPECT_TRUE(log.Contains(c.line)) << c.what;
    // Each case starts without a host and with Prefs closed, because the next one opens another
    // prefs file.
    host.reset();
    eng::Prefs::Close();
  }
  fs::remove(blocked);
  fs::remove(TempFile("final-prefs.json"));
  fs::remove(TempFile("t.txt"));
}

TEST_F(HostFixture, WindowRunDrawsSavesTheScreenshotAndExits) {
  const fs::path shot = TempFile("shot.png");
  eng::HostOptions options = Headless("");
  options.headless = false;
  options.scriptText.reset();
  options.screenshotFile = shot.string();
  options.screenshotAt = 0.25;
  EXPECT_EQ(Run(options), 0);
  // The shot is due after 0.25 × 60 = 15 frames, and the run ends with the count at 16.
  EXPECT_EQ(eng::Time::frameCount, 16);
  std::ifstream in(shot, std::ios::binary);
  // A PNG file starts with one non-text byte and then the letters "PNG". The array starts as
  // zeros, so a missing or short file fails the comparison instead of reading unset bytes.
  char signature[8] = {};
  in.read(signature, 8);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  // Setting this variable to a path keeps a copy of the picture for a person to look at, replacing
  // an older copy there.
  if (const char* keep = std::getenv("TURNBUCKLE_KEEP_SHOT")) {
    fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
  }
  fs::remove(shot);
}

// Gives an empty string when the file cannot be opened; json::parse then throws on it.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A phone's system ends a backgrounded game with a signal: what it saved is kept.
TEST_F(HostFixture, ASignalSavesTheProgressAndEndsTheRunAtTheNextFrame) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    const fs::path prefs = TempFile("signal-prefs.json");
    // A file left from an earlier round already holds 1500 and would hide a save that did not
    // happen.
    fs::remove(prefs);
    eng::Prefs::Open(prefs);
    eng::ScriptCommandTable::Game().Register(
        "earn", [](const std::vector<std::string>&) { return std::string(); },
        [](const eng::ScriptCommand&, eng::ScriptRunner&) { eng::Prefs::SetInt("cash", 1500); });
    eng::ScriptCommandTable::Game().Register(
        "signal", [](const std::vector<std::string>&) { return std::string(); },
        [signal](const eng::ScriptCommand&, eng::ScriptRunner&) { std::raise(signal); });
    int code = Run(Headless("at 0.1 earn\nat 0.2 signal\nat 30 quit\n"));
    eng::ScriptCommandTable::Game().Unregister("earn");
    eng::ScriptCommandTable::Game().Unregister("signal");
    EXPECT_EQ(code, 0) << signal;
    // The signal comes at 0.2 s, frame 12, and two frames of slack are allowed. Had it been
    // ignored, the quit at 30 s would end the run at frame 1800.
    EXPECT_LE(eng::Time::frameCount, 14) << signal;
    // Read while the host still exists and Prefs is still open, so the value must have been
    // written by the run itself and not by the clean-up below.
    EXPECT_EQ(json::parse(ReadFile(prefs))["cash"], 1500) << signal;
    // The log is kept over all three rounds; the signal's number in the line keeps the count at
    // one for each.
    EXPECT_EQ(log.Count(fmt::format("signal {}: saving and quitting", signal)), 1);
    host.reset();
    eng::Prefs::Close();
    fs::remove(prefs);
  }
}

}  // namespace
}  // namespace hosttest
