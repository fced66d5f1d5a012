/*
 * Checks the script words press, hold and stick, first as text given to the parser and then in
 * headless runs of a scene holding the real touch controls. In a run the script works the
 * on-screen controls, InputManager raises its events, and a listener component writes them with
 * their times into two file-wide lists. The tests read those lists once the run has returned.
 * Input, preferences, events and the quit request are static state, so the fixture clears them
 * around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/GameHost.h"
#include "engine/platform/ScriptParser.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ControlScriptCommands.h"
#include "game/content/TouchControlsScreen.h"
#include "game/input/InputManager.h"
#include "game/input/UIButton.h"
#include "game/presentation/UIManager.h"

namespace {

using game::ControlScriptCommands;
using game::INPUTACTION;
using game::InputManager;

// What the fighters would hear, frame by frame.
struct Heard {
  double time;
  INPUTACTION action;
};
// Kept outside the listener because the test reads it after the run, when it has no hold on the
// scene's components. SetUp empties it, or one test would count another's events.
std::vector<Heard> heard;
struct Sample {
  double time;
  glm::vec2 dir;
  bool defending;
};
std::vector<Sample> samples;

class ControlsListener : public eng::Component {
 public:
  void OnEnable() override {
    // The listener's address is the key of both subscriptions. OnDisable must pass the same one,
    // or the events would go on calling for a listener that is gone.
    InputManager::onCombatInputEvent.Subscribe(
        [](INPUTACTION a) {
          heard.push_back({eng::Time::time, a});
        },
        this);
    InputManager::onInputEvent.Subscribe([](glm::vec2 d) { last = d; }, this);
  }
  void OnDisable() override {
    InputManager::onCombatInputEvent.Unsubscribe(this);
    InputManager::onInputEvent.Unsubscribe(this);
  }
  void LateUpdate() override {
    // One sample is taken per LateUpdate. The direction arrives only when its event is raised, so
    // the latest one is kept and repeated, while the guard is asked for afresh.
    samples.push_back({eng::Time::time, last, InputManager::isDefendKeyDown()});
  }
  static inline glm::vec2 last{0.0f};
};

// The fight's controls alone; without the manager nothing shows them.
void RegisterScene(const char* name, bool withManager) {
  // The flag is captured by value because the scene is built later, when the host opens it by
  // name, long after this function has returned.
  eng::SceneManager::Register(name, [withManager](eng::Scene& scene) {
    eng::SceneObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    // A punch button under a cover, which no finger reaches: presses go past it.
    eng::SceneObject* spare = scene.CreateObject("SparePunch", &canvas->transform());
    spare->AddComponent<eng::RectTransform>();
    spare->AddComponent<eng::Image>();
    // Raises the same action as the real punch button and is created before it. A search that
    // settled for the first button with PUNCH would pick this covered one.
    spare->AddComponent<game::UIButton>()->actionDown = INPUTACTION::PUNCH;
    eng::SceneObject* cover = scene.CreateObject("Cover", &canvas->transform());
    cover->AddComponent<eng::RectTransform>();
    cover->AddComponent<eng::Image>();
    auto* screens = scene.CreateObject("UI")->AddComponent<game::UIManager>();
    game::TouchControlsScreen::Build(*canvas, *screens);
    if (withManager) scene.CreateObject("InputManager")->AddComponent<InputManager>();
    scene.CreateObject("Listener")->AddComponent<ControlsListener>();
  });
}

class ControlScriptCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ControlScriptCommands::Register();
    RegisterScene("ControlsTest", true);
    RegisterScene("ControlsHidden", false);
    // Preferences and input are reset here as well as in TearDown, so a test does not depend on
    // what ran before it in the same process.
    eng::Prefs::Close();
    eng::Input::Reset();
    heard.clear();
    samples.clear();
  }
  void TearDown() override {
    // The host goes first, while the script words and events it ran with are still in place.
    host.reset();
    ControlScriptCommands::Unregister();
    InputManager::onInputEvent.Clear();
    InputManager::onCombatInputEvent.Clear();
    // The guard flag is static: left true, the next test would start with the fighter defending.
    InputManager::defendKeyDown = false;
    // The scripts end with quit, which is recorded for the whole application and would otherwise
    // carry over into the next run.
    eng::Application::ResetQuit();
    eng::Input::Reset();
    eng::Prefs::Close();
  }

  // Plays the script from the named scene and returns the host's exit code. The host stays in a
  // member, so it lives on until TearDown while the test looks at the results.
  int Run(const std::string& scene, const std::string& script) {
    eng::HostOptions o;
    o.headless = true;
    o.firstScene = scene;
    o.scriptText = script;
    o.touchBindingsFile = std::string(TURNBUCKLE_DATA_DIR) + "/touch-bindings.json";
    o.out = &out;
    host = std::make_unique<eng::GameHost>(std::move(o));
    return host->Run();
  }
  // The frames' samples within [from, to) seconds.
  std::vector<Sample> Between(double from, double to) const {
    std::vector<Sample> in;
    for (const Sample& s : samples) {
      // Both bounds are moved down by a millionth of a second, to absorb rounding in the summed
      // frame times. A frame at 0.9999999 counts as 1.0: inside a range that starts at 1.0 and
      // outside one that ends there.
      if (s.time >= from - 1e-6 && s.time < to - 1e-6) in.push_back(s);
    }
    return in;
  }

  std::ostringstream out;
  eng::LogCapture log;
  // Declared after the stream it writes to, so it is destroyed before it.
  std::unique_ptr<eng::GameHost> host;
};

TEST_F(ControlScriptCommandsTest, BadWordsAreReportedWithTheLineWhenTheScriptIsRead) {
  struct Case {
    const char* line;
    const char* error;
  };
  // NONE is a real value of the enum but is no control to press, so it is refused like an unknown
  // name. Names are matched by case, hence the failing 'kick'. 'nan' must not pass as a number.
  const Case cases[] = {
      {"at 1 press PUNCHY",
       "script line 4: press: no action named 'PUNCHY' (expected PUNCH, KICK, JUMP, DEFEND or "
       "WEAPONATTACK)"},
      {"at 1 press NONE", "script line 4: press: no action named 'NONE'"},
      {"at 1 press", "script line 4: press needs one action: press ACTION"},
      {"at 1 press KICK now", "script line 4: press needs one action: press ACTION"},
      {"at 1 hold KICK for soon", "script line 4: hold: bad seconds 'soon'"},
      {"at 1 hold KICK for -1", "script line 4: hold: bad seconds '-1'"},
      {"at 1 hold KICK 2", "script line 4: hold needs an action and seconds: hold ACTION for S"},
      {"at 1 hold KICK during 2", "script line 4: hold: expected 'for' before the seconds"},
      {"at 1 hold kick for 2", "script line 4: hold: no action named 'kick'"},
      {"at 1 stick 1 up for 2", "script line 4: stick: bad direction 'up'"},
      {"at 1 stick nan 0 for 2", "script line 4: stick: bad direction 'nan'"},
      {"at 1 stick 1 0 for x", "script line 4: stick: bad seconds 'x'"},
      {"at 1 stick 1 for 2", "script line 4: stick needs a direction and seconds: stick X Y for S"},
  };
  const eng::ScriptParser parser;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string error = parser.ParseLine(c.line, 4).error;
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error);
    EXPECT_FALSE(error.empty());
  }
  // The edges that must still be read: a hold of 0 seconds, a centred stick and a negative
  // fraction.
  for (const char* good : {"at 1 press PUNCH", "at 1 press WEAPONATTACK", "at 1 hold DEFEND for 0",
                           "at 1 stick -0.5 1 for 2.5", "at 1 stick 0 0 for 1"}) {
    EXPECT_EQ(parser.ParseLine(good, 1).error, "") << good;
  }
}

TEST_F(ControlScriptCommandsTest, PressHoldAndStickWorkTheControlsAtTheirTimes) {
  const int code = Run("ControlsTest",
                       "at 0.5 press PUNCH\n"
                       "at 0.6 hold DEFEND for 0.5\n"
                       "at 0.7 stick 0 -1 for 0.3\n"
                       "at 0.8 press KICK\n"
                       "at 1.5 quit\n");
  EXPECT_EQ(code, 0);
  ASSERT_EQ(heard.size(), 6u);
  // NONE is what a release raises. PUNCH is let go one frame after 0.5, and KICK one frame after
  // 0.8, in the middle of the guard. DEFEND, held from 0.6 for 0.5 s, is let go at 1.1 and so
  // comes last.
  const INPUTACTION order[] = {INPUTACTION::PUNCH, INPUTACTION::NONE, INPUTACTION::DEFEND,
                               INPUTACTION::KICK,  INPUTACTION::NONE, INPUTACTION::NONE};
  const double at[] = {0.5, 0.5 + 1 / 60.0, 0.6, 0.8, 0.8 + 1 / 60.0, 1.1};
  for (std::size_t i = 0; i < heard.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(heard[i].action, order[i]);
    // Allows a frame and a half, 0.025 s, since a script time is acted on at a frame and not
    // between two.
    EXPECT_NEAR(heard[i].time, at[i], 1.5 / 60.0);
  }
  // The windows leave out the frames around each change: the guard is looked at from about 0.633
  // to 1.083. KICK's press and release at 0.8 fall inside, so this also shows that another
  // button's release does not drop the guard.
  for (const Sample& s : Between(0.6 + 2 / 60.0, 1.1 - 1 / 60.0)) EXPECT_TRUE(s.defending);
  for (const Sample& s : Between(1.1 + 2 / 60.0, 1.5)) EXPECT_FALSE(s.defending);
  for (const Sample& s : Between(0.7 + 2 / 60.0, 1.0 - 1 / 60.0)) {
    EXPECT_EQ(s.dir, glm::vec2(0, -1));
  }
  // The stick is let go at 0.7 + 0.3 = 1.0, and gets three frames to be back at the centre.
  for (const Sample& s : Between(1.0 + 3 / 60.0, 1.5)) EXPECT_EQ(s.dir, glm::vec2(0.0f));
  EXPECT_FALSE(log.Contains("script line"));
}

TEST_F(ControlScriptCommandsTest, TheShippedKeyBindingsPressTheSameControls) {
  EXPECT_EQ(Run("ControlsTest",
                "at 0.5 key J\n"
                "at 0.6 key K\n"
                "at 0.7 key Space\n"
                "at 0.8 key L\n"
                "at 1 quit\n"),
            0);
  std::vector<INPUTACTION> pressed;
  for (const Heard& h : heard) {
    // Releases are left out, as only the order of the presses matters here.
    if (h.action != INPUTACTION::NONE) pressed.push_back(h.action);
  }
  EXPECT_EQ(pressed, (std::vector<INPUTACTION>{INPUTACTION::PUNCH, INPUTACTION::KICK,
                                               INPUTACTION::JUMP, INPUTACTION::DEFEND}));
}

TEST_F(ControlScriptCommandsTest, AControlNotVisibleThenLogsOneLineAndTheRunGoesOn) {
  // These lines are well formed, so they pass the parser; that no control is showing can only be
  // found out when their time comes.
  const int code = Run("ControlsHidden",
                       "at 0.5 press PUNCH\n"
                       "at 0.6 hold JUMP for 1\n"
                       "at 0.7 stick 1 0 for 1\n"
                       "at 0.8 press WEAPONATTACK\n"
                       "at 1 quit\n");
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(heard.empty());
  // A count of exactly one matters most for hold and stick, which last a second: they must not
  // complain again on each frame.
  EXPECT_EQ(log.Count("script line 1: press PUNCH: no visible button raises it"), 1);
  EXPECT_EQ(log.Count("script line 2: hold JUMP: no visible button raises it"), 1);
  EXPECT_EQ(log.Count("script line 3: stick: no visible joystick to hold"), 1);
  EXPECT_EQ(log.Count("script line 4: press WEAPONATTACK: no visible button raises it"), 1);
  // The clock stops at the scripted quit, so none of the four failures ended the run early.
  EXPECT_NEAR(eng::Time::time, 1.0, 1e-6);
}

}  // namespace
