/*
 * Plays menu and training scenes from timed input scripts, then checks what they leave behind:
 * haptic requests, dumped state, saved preferences and where UI objects stand. The preference
 * store and the haptics recorder are reached through static calls and outlive a single run, so the
 * fixture clears the recorder around each test and the looping tests close the store before each
 * case. A setting is written before Run so that the scene starts with it. Screen positions are
 * read after Run but before host.reset(), while the scene's objects can still be found.
 */
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "SceneRun.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/ui/UiSystem.h"
#include "game/content/ControlsData.h"
#include "game/input/ControlSettings.h"

namespace scenetest {
namespace {

namespace fs = std::filesystem;
using game::ControlSettings;
using nlohmann::json;

// The training arena's first minutes (as TrainingSessionScriptTest plays them):
// three punches land, the last knocks the dummy down; later one of its blows
// is blocked, one gets through and its heavy one knocks the player down.
constexpr const char* kChain =
    "at 1.0 stick 1 0 for 0.45\n"
    "at 1.7 press PUNCH\n"
    "at 1.8 press PUNCH\n"
    "at 2.1 press PUNCH\n";

class ControlsRun : public SceneRun {
 protected:
  void SetUp() override {
    SceneRun::SetUp();
    eng::Haptics::Recorder().Clear();
  }
  // The recorder is cleared after the base teardown, so requests made up to that point don't reach
  // a later test.
  void TearDown() override {
    SceneRun::TearDown();
    eng::Haptics::Recorder().Clear();
    if (!saved.empty()) fs::remove(saved);
  }
  // Keeps the order of the requests, so a test can compare the whole sequence of durations and not
  // just how many there were.
  std::vector<int> Buzzes() const {
    std::vector<int> ms;
    for (const auto& r : eng::Haptics::Recorder().requests()) ms.push_back(r.milliseconds);
    return ms;
  }
  eng::HostOptions Menu(const std::string& script) {
    eng::HostOptions o = Headless(script);
    o.firstScene = "MainMenu";
    return o;
  }
  // Where the named UI object's centre is in the window now.
  static glm::vec2 CentreOf(const char* name) {
    // A missing object gives (-1, -1), a point outside the window, so a position check fails there
    // without a null pointer being followed.
    const eng::SceneObject* o = eng::SceneObject::Find(name);
    return o ? eng::UiSystem::ScreenCenterOf(*o) : glm::vec2(-1.0f);
  }
  void OpenSavedFile() {
    // The process id keeps test processes that run side by side off each other's file. A leftover
    // of the same name is removed before the store opens it, so the test starts with no saved
    // keys.
    saved = fs::temp_directory_path() / fmt::format("{}-controls-prefs.json", ::getpid());
    fs::remove(saved);
    eng::Prefs::Open(saved);
  }
  // As a new start of the game: the store forgets everything and reads the file.
  void Reload() {
    eng::Prefs::Close();
    eng::Prefs::Open(saved);
  }

  // Stays empty in tests that never call OpenSavedFile, and TearDown then has nothing to delete.
  fs::path saved;
};

TEST_F(ControlsRun, VibrationIsAskedOnBlowsLandedAndTakenAndOnKnockDownsWhileSwitchedOn) {
  const game::ControlsData& data = game::ControlsData::Shipped();
  const int landed = data.blowLanded.milliseconds;
  const int taken = data.blowTaken.milliseconds;
  const int down = data.knockDown.milliseconds;
  ASSERT_TRUE(landed != taken && taken != down) << "the three buzzes must be told apart here";
  struct Case {
    bool on;
    std::vector<int> buzzes;
  };
  // The dummy takes three punches and falls; later the player takes a blow,
  // then the heavy one that knocks it down (the blocked one buzzes nothing).
  const Case cases[] = {{true, {landed, landed, landed, down, taken, taken, down}}, {false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.on ? "switched on" : "switched off");
    // Drops the switch set by the case before; the recorder is emptied for the same reason, or the
    // second case would still hold the first one's seven buzzes.
    eng::Prefs::Close();
    eng::Haptics::Recorder().Clear();
    ControlSettings::SetVibration(c.on);
    // DEFEND is held from 7.2 s to 8.2 s only, so the blow blocked falls in that second and the
    // later ones get through.
    ASSERT_EQ(
        Run(Training(std::string(kChain) +
                     "at 5.2 stick 1 0 for 0.25\nat 7.2 hold DEFEND for 1.0\nat 15.5 quit\n")),
        0);
    EXPECT_EQ(Buzzes(), c.buzzes);
    host.reset();
  }
}

TEST_F(ControlsRun, ReduceShakeAndFlashesLeavesTheCameraStillOnAKnockDown) {
  // A look at the camera every three frames from before the first punch lands
  // until the dummy lies on the mat.
  std::string script = "at 1.0 stick 1 0 for 0.45\nat 1.7 press PUNCH\nat 1.8 press PUNCH\n";
  // The looks run from 1.85 s to 5.35 s in steps of 0.05 s, ending before the quit at 5.5 s. The
  // third punch belongs at i = 5 (1.85 + 0.25 = 2.1) and is written ahead of that moment's dump,
  // which keeps the script in time order. The comparison has a tolerance because the sum is a
  // rounded floating-point value.
  for (int i = 0; i <= 70; ++i) {
    const double at = 1.85 + i * 0.05;
    if (std::abs(at - 2.1) < 1e-6) script += "at 2.1 press PUNCH\n";
    script += fmt::format("at {:.2f} dump-state\n", at);
  }
  script += "at 5.5 quit\n";
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "as designed");
    eng::Prefs::Close();
    // Empties the text captured from the run before, so that the dumps read below belong to this
    // case alone.
    out.str("");
    ControlSettings::SetReduceShakeAndFlashes(reduced);
    ASSERT_EQ(Run(Training(script)), 0);
    bool knockedDown = false;
    float furthest = 0.0f;
    for (const json& dump : Dumps()) {
      // Once true it stays true, since a single dump with the dummy down is enough, whatever state
      // later dumps show.
      knockedDown = knockedDown || Unit(dump, "SparringDummy")["state"] == "KNOCKDOWN";
      for (const json& v : dump["camera"]["shake"])
        furthest = std::max(furthest, std::abs(v.get<float>()));
      // Holds in both cases: neither the blows nor the knock-down may slow the game's time.
      EXPECT_EQ(dump["timeScale"], 1.0);
    }
    // Without this, the reduced case could pass merely because no knock-down happened.
    EXPECT_TRUE(knockedDown);
    if (reduced) {
      EXPECT_EQ(furthest, 0.0f) << "the camera moved";
    } else {
      EXPECT_GT(furthest, 0.01f) << "the blows must shake the camera when not reduced";
    }
    host.reset();
  }
}

TEST_F(ControlsRun, TheLayoutEditorMovesAButtonByTouchAndTheFightKeepsItAfterARestart) {
  OpenSavedFile();
  eng::Prefs::SetInt("initialvalue", 1);  // not a first run, which would set the cash
  eng::Prefs::SetInt("cash", 1234);
  // PUNCH sits 270 and 110 units in from the lower right of 1280x720.
  const char* script =
      "at 0.5 tap SettingsButton\n"
      "at 0.8 tap ControlsButton\n"
      "at 1.1 tap EditLayoutButton\n"
      "at 1.4 pointer down 1010 610 3\n"
      "at 1.5 pointer drag 850 500 3\n"
      "at 1.6 pointer drag 700 400 3\n"
      "at 1.7 pointer up 700 400 3\n"
      "at 1.8 tap LayoutDoneButton\n"
      "at 1.9 dump-state\n"
      "at 2.0 quit\n";
  ASSERT_EQ(Run(Menu(script)), 0);
  const json prefs = Dumps().at(0)["prefs"];
  // The place is stored as an offset from the lower right corner with y counted upward: the drag
  // ends at 700, 400, so x is 700 - 1280 = -580 and y is 720 - 400 = 320. The fallback of 0
  // differs from both, so a key that was never saved fails.
  EXPECT_EQ(prefs.value(ControlSettings::Key("PunchButton", "x"), 0), -580);
  EXPECT_EQ(prefs.value(ControlSettings::Key("PunchButton", "y"), 0), 320);
  EXPECT_EQ(prefs.value("cash", 0), 1234);
  host.reset();

  // The menu's host is gone and the store is read anew, so the fight can know the new place only
  // from the file.
  Reload();
  ASSERT_EQ(Run(Training("at 0.5 quit\n")), 0);
  const glm::vec2 punch = CentreOf("PunchButton");
  EXPECT_NEAR(punch.x, 700.0f, 0.5f);
  EXPECT_NEAR(punch.y, 400.0f, 0.5f);
  const glm::vec2 kick = CentreOf("KickButton");
  EXPECT_NEAR(kick.x, 1280.0f - 110.0f, 0.5f) << "the others stay where they were";
  EXPECT_EQ(eng::Prefs::GetInt("cash"), 1234);
}

TEST_F(ControlsRun, TheEditorMirrorsResizesAndResetsAndEveryOlderKeyStays) {
  OpenSavedFile();
  eng::Prefs::SetInt("initialvalue", 1);
  eng::Prefs::SetInt("cash", 1500);
  eng::Prefs::SetString("steeringmode", "wheel");
  // The shared way into the editor; each script below appends its own taps from 1.3 s on.
  const char* open =
      "at 0.5 tap SettingsButton\n"
      "at 0.8 tap ControlsButton\n"
      "at 1.1 tap EditLayoutButton\n";
  // The stick is picked first: BIGGER grows it a step, FAINTER fades it a step.
  ASSERT_EQ(Run(Menu(std::string(open) + "at 1.3 tap LayoutMirrorButton\n"
                                         "at 1.4 tap LayoutBiggerButton\n"
                                         "at 1.5 tap LayoutFainterButton\n"
                                         "at 1.6 tap LayoutDoneButton\n"
                                         "at 1.7 quit\n")),
            0);
  host.reset();
  Reload();
  const game::ControlsData& data = game::ControlsData::Shipped();
  // Read after the reload, so these values have been through the file. Size starts from 100
  // percent and opacity from the data's default, each moved by one step of its own.
  EXPECT_EQ(eng::Prefs::GetInt(ControlSettings::kMirror), 1);
  EXPECT_EQ(eng::Prefs::GetInt(ControlSettings::Key("Joystick", "size")),
            100 + data.sizePercent.step);
  EXPECT_EQ(eng::Prefs::GetInt(ControlSettings::Key("Joystick", "opacity")),
            data.defaultOpacityPercent - data.opacityPercent.step);
  ASSERT_EQ(Run(Training("at 0.5 quit\n")), 0);
  // Mirroring keeps the distance to the edge and swaps the side: the stick goes from 200 to 1280 -
  // 200 = 1080, PUNCH from 1280 - 270 = 1010 to 270.
  EXPECT_NEAR(CentreOf("Joystick").x, 1280.0f - 200.0f, 0.5f) << "mirrored to the right";
  EXPECT_NEAR(CentreOf("PunchButton").x, 270.0f, 0.5f) << "mirrored to the left";
  host.reset();

  ASSERT_EQ(Run(Menu(std::string(open) + "at 1.3 tap LayoutResetButton\n"
                                         "at 1.4 tap LayoutDoneButton\n"
                                         "at 1.5 quit\n")),
            0);
  host.reset();
  Reload();
  const json kept = eng::Prefs::ToJson();
  for (const auto& [key, value] : kept.items()) {
    // Keys without the "controls." prefix pass at once. Of those with it, only the three switches
    // may remain, so the mirror, size and opacity keys saved above must be gone.
    EXPECT_TRUE(key.rfind("controls.", 0) != 0 || key == ControlSettings::kVibration ||
                key == ControlSettings::kFloatingStick || key == ControlSettings::kReduceShake)
        << key << " outlived the reset";
  }
  EXPECT_EQ(eng::Prefs::GetInt("cash"), 1500);
  EXPECT_EQ(eng::Prefs::GetString("steeringmode"), "wheel");
  ASSERT_EQ(Run(Training("at 0.5 quit\n")), 0);
  EXPECT_NEAR(CentreOf("Joystick").x, 200.0f, 0.5f);
}

TEST_F(ControlsRun, TheControlsDialogsSwitchesAreKeptAndShowTheirState) {
  struct Case {
    const char* tap;
    const char* key;
    int saved;
  };
  // Each button named is the face shown for the starting state, and tapping it saves the opposite:
  // vibration starts on, so its case expects 0, while the other two start off and expect 1.
  const Case cases[] = {{"FloatingStickOffButton", ControlSettings::kFloatingStick, 1},
                        {"VibrationOnButton", ControlSettings::kVibration, 0},
                        {"ReduceShakeOffButton", ControlSettings::kReduceShake, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tap);
    // With the store closed each dialog opens on the defaults; a switch saved by an earlier case
    // could show its other face, and the tap would miss.
    eng::Prefs::Close();
    out.str("");
    ASSERT_EQ(Run(Menu(fmt::format("at 0.5 tap SettingsButton\nat 0.8 tap ControlsButton\n"
                                   "at 1.0 tap {}\nat 1.1 dump-state\nat 1.2 quit\n",
                                   c.tap))),
              0);
    const json dump = Dumps().at(0);
    // The fallback of -1 matches neither saved value, so a switch that wrote nothing fails even
    // where 0 is expected.
    EXPECT_EQ(dump["prefs"].value(c.key, -1), c.saved);
    const auto& buttons = dump["buttons"];
    EXPECT_EQ(std::find(buttons.begin(), buttons.end(), c.tap), buttons.end())
        << "the face pressed gives way to the other";
    host.reset();
  }
}

}  // namespace
}  // namespace scenetest
