/*
 * Builds the touch controls of a fight on the fixture's canvas and works them by widget name or by
 * raw pointers. A press takes effect in the next Frame: the widget tells the InputManager, and the
 * tests read the outcome from the recorded actions, the defend flag or the manager's dir. Other
 * tests measure where the controls land for different window sizes and saved settings. Settings
 * are changed before Build, and a test that builds more than once calls Unbuild in between.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/TouchBindings.h"
#include "engine/platform/TouchEmulation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/TouchControlsScreen.h"
#include "game/input/ControlSettings.h"
#include "game/input/FloatingStickZone.h"
#include "game/input/InputFixture.h"
#include "game/input/TouchControlLook.h"
#include "game/input/TouchControlsFader.h"
#include "game/input/UIButton.h"
#include "game/input/UIJoystick.h"
#include "game/presentation/UIManager.h"

namespace {

using game::INPUTACTION;
using game::InputManager;
using game::TouchControlsScreen;

class TouchControlsScreenTest : public game_testing::InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    // Closed before and after each test so that saved settings do not carry over. The saved-shapes
    // test relies on the same call between its cases: a shape stored for one must be gone for the
    // next.
    eng::Prefs::Close();
  }
  void TearDown() override {
    eng::Prefs::Close();
    InputFixture::TearDown();
  }
  // A fight's UI as the game scene builds it: screen switcher, controls, manager.
  void Build() {
    engine->BeginBuild();
    // The UIManager comes first because the screen's Build takes it by reference. The InputManager
    // comes last, so the joystick's link to it can only be made once the screen already exists.
    screens = Create("UI")->AddComponent<game::UIManager>();
    screen = TouchControlsScreen::Build(*canvas, *screens);
    manager = Create("InputManager")->AddComponent<InputManager>();
    engine->EndBuild();
    Frame();
  }
  // Takes the fight's UI away again, for a case to build its own.
  void Unbuild() {
    engine->BeginBuild();
    for (eng::SceneObject* o : {screen, screens->gameObject(), manager->gameObject()}) {
      eng::Destroy(o);
    }
    // Looked up by name because the zone is there only when the floating stick was chosen.
    if (eng::SceneObject* zone = Find(TouchControlsScreen::kFloatingStickZone)) eng::Destroy(zone);
    engine->EndBuild();
    // Lets the destruction finish before another Build makes objects of the same names, which Find
    // could otherwise confuse.
    Frame();
  }
  eng::SceneObject* Find(const std::string& name) const { return eng::SceneObject::Find(name); }

  // Set by Build. After Unbuild these three point at destroyed objects until Build runs again.
  game::UIManager* screens = nullptr;
  eng::SceneObject* screen = nullptr;
  InputManager* manager = nullptr;
};

TEST_F(TouchControlsScreenTest, TheScreenIsListedAndShownByTheInputManager) {
  Build();
  ASSERT_EQ(screens->UIMenus.size(), 1u);
  EXPECT_EQ(screens->UIMenus[0].UI_Name, "TouchScreenControls");
  EXPECT_EQ(screens->UIMenus[0].UI_Gameobject.get(), screen);
  EXPECT_TRUE(screen->activeInHierarchy());
  // The vectors are compared whole, so the order of the controls counts as well as their names.
  EXPECT_EQ(ui->PressableNames(), (std::vector<std::string>{"Joystick", "PunchButton", "KickButton",
                                                            "DefendButton", "JumpButton"}));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(TouchControlsScreenTest, EachButtonPressedByNameRaisesItsActionAndDefendHoldsTheFlag) {
  struct Case {
    const char* name;
    INPUTACTION action;
    bool defends;
  };
  const Case cases[] = {{"PunchButton", INPUTACTION::PUNCH, false},
                        {"KickButton", INPUTACTION::KICK, false},
                        {"JumpButton", INPUTACTION::JUMP, false},
                        {"DefendButton", INPUTACTION::DEFEND, true}};
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the record so that the exact comparisons below see this case's actions alone: one on
    // the press, then NONE on the release.
    ClearRecords();
    ASSERT_TRUE(ui->PressWidget(c.name, 7));
    Frame();
    EXPECT_EQ(actions, (std::vector<INPUTACTION>{c.action}));
    EXPECT_EQ(InputManager::isDefendKeyDown(), c.defends);
    auto* image = Find(c.name)->GetComponent<eng::Image>();
    // The two alpha limits, 0.75 pressed and 0.6 at rest, leave a gap, so a button that hardly
    // changes its look fails one of them.
    EXPECT_GT(image->drawColor().a, 0.75f);  // pressed: nearly opaque
    ui->ReleasePointer(7);
    Frame();
    EXPECT_EQ(actions, (std::vector<INPUTACTION>{c.action, INPUTACTION::NONE}));
    EXPECT_FALSE(InputManager::isDefendKeyDown());
    EXPECT_LT(image->drawColor().a, 0.6f);  // at rest: see-through
  }
}

TEST_F(TouchControlsScreenTest, TheStickSteersWithItsArrowsAndOnlyTheDefendButtonHoldsTheFlag) {
  Build();
  auto* stick = Find("Joystick")->GetComponent<game::UIJoystick>();
  ASSERT_NE(stick, nullptr);
  EXPECT_EQ(stick->inputmanager.get(), manager);
  ASSERT_TRUE(ui->PressWidget("Joystick", 3));
  const glm::vec2 centre = eng::UiSystem::ScreenCenterOf(*Find("Joystick"));
  // Pointer y grows down the window, so a drag of -200 is upward, while dir counts up as +1.
  eng::Input::pointers().Move(3, centre + glm::vec2(0, -200));  // up the window
  Frame(2);
  EXPECT_EQ(manager->dir, glm::vec2(0, 1));
  EXPECT_TRUE(stick->top->activeSelf());
  EXPECT_FALSE(stick->right->activeSelf());
  for (const char* name : {"PunchButton", "KickButton", "JumpButton", "DefendButton"}) {
    EXPECT_EQ(Find(name)->GetComponent<game::UIButton>()->updateEveryFrame,
              std::string(name) == "DefendButton")
        << name;
  }
}

TEST_F(TouchControlsScreenTest, ControlsStayThumbSizedInTheirCornersAtAnyWindowShape) {
  struct Case {
    int width, height;
  };
  const Case cases[] = {{1280, 720}, {2400, 1080}, {1024, 768}, {640, 360}};
  Build();
  std::map<std::string, glm::vec2> cornerGap;  // canvas units from the control's corner
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    eng::Screen::SetSize(c.width, c.height);
    // scaleFactor is window pixels per canvas unit; its inverse turns measured pixels into units
    // that can be compared between window sizes.
    const float unitsPerPixel = 1.0f / canvas->GetComponent<eng::Canvas>()->scaleFactor();
    for (const char* name :
         {"Joystick", "PunchButton", "KickButton", "JumpButton", "DefendButton"}) {
      SCOPED_TRACE(name);
      const eng::Rect r = eng::UiSystem::FrameOf(*Find(name)).screenRect();
      EXPECT_GE(r.size().x * unitsPerPixel, 110.0f);
      EXPECT_GE(r.size().y * unitsPerPixel, 110.0f);
      EXPECT_GE(r.min.x, 0.0f);
      EXPECT_LE(r.max.x, float(c.width));
      EXPECT_LE(r.max.y, float(c.height));
      EXPECT_GT(r.min.y, c.height * 0.4f);  // lower part of the window
      const bool leftSide = std::string(name) == "Joystick";
      EXPECT_EQ(r.center().x < c.width * 0.5f, leftSide);
      // Distance from the control's outer side and bottom edge to its own lower corner. At
      // 1280x720 a punch button centred at x 1010 and 140 wide ends at 1080, so its side gap is
      // 200 pixels before scaling.
      const glm::vec2 gap =
          glm::vec2(leftSide ? r.min.x : c.width - r.max.x, c.height - r.max.y) * unitsPerPixel;
      // The first window size sets the reference, so the two comparisons below mean something only
      // from the second size on.
      if (!cornerGap.count(name)) cornerGap[name] = gap;
      EXPECT_NEAR(gap.x, cornerGap[name].x, 0.01f);
      EXPECT_NEAR(gap.y, cornerGap[name].y, 0.01f);
    }
  }
  EXPECT_EQ(ui->PressableNames().size(), 5u);
}

TEST_F(TouchControlsScreenTest, TheShippedBindingsPressTheseControls) {
  const eng::TouchBindings bindings =
      eng::TouchBindings::Load(std::string(TURNBUCKLE_DATA_DIR) + "/touch-bindings.json");
  std::vector<std::string> widgets;
  for (const auto& b : bindings.buttons) widgets.push_back(b.widget);
  // The bindings refer to widgets by text, so renaming a control means changing the data file too.
  EXPECT_EQ(widgets,
            (std::vector<std::string>{"PunchButton", "KickButton", "DefendButton", "JumpButton"}));
  EXPECT_EQ(bindings.joystick.widget, TouchControlsScreen::kJoystick);
}

using game::ControlSettings;

TEST_F(TouchControlsScreenTest, SavedShapesPlaceTheControlsAndTheMirrorSwapsTheirSides) {
  struct Case {
    const char* what;
    bool mirrored;
    glm::vec2 punchShape;  // saved centre from the lower right; (0, 0): none saved
    int punchSize;
    glm::vec2 punchAt;  // window pixels at 1280x720
    float punchWidth;
    glm::vec2 stickAt;
  };
  // A saved centre counts from the lower right: (-500, 300) gives 1280 - 500 = 780 and 720 - 300 =
  // 420. The size is a percentage of the shipped 140, so 150 gives 210 and 80 gives 112. Mirroring
  // replaces x with 1280 - x and leaves y alone: 780 becomes 500, and the stick's 200 becomes
  // 1080.
  const Case cases[] = {
      {"as shipped", false, {0, 0}, 100, {1010, 610}, 140, {200, 530}},
      {"moved and grown", false, {-500, 300}, 150, {780, 420}, 210, {200, 530}},
      {"mirrored", true, {0, 0}, 100, {270, 610}, 140, {1080, 530}},
      {"moved, then mirrored", true, {-500, 300}, 80, {500, 420}, 112, {1080, 530}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Prefs::Close();
    // Mirroring is already on when the shape is stored, yet the shape still counts from the lower
    // right: saved shapes are kept unmirrored and flipped on placing.
    ControlSettings::SetMirrored(c.mirrored);
    const game::ControlsData::Control& punch = *game::ControlsData::Shipped().Find("PunchButton");
    if (c.punchShape != glm::vec2(0.0f))
      ControlSettings::SetShape(punch, {c.punchShape, c.punchSize, 100});
    Build();
    const eng::Rect r = eng::UiSystem::FrameOf(*Find("PunchButton")).screenRect();
    EXPECT_NEAR(r.center().x, c.punchAt.x, 0.5f);
    EXPECT_NEAR(r.center().y, c.punchAt.y, 0.5f);
    EXPECT_NEAR(r.size().x, c.punchWidth, 0.5f);
    const glm::vec2 stick = eng::UiSystem::ScreenCenterOf(*Find("Joystick"));
    EXPECT_NEAR(stick.x, c.stickAt.x, 0.5f);
    EXPECT_NEAR(stick.y, c.stickAt.y, 0.5f);
    ASSERT_TRUE(ui->PressWidget("PunchButton", 7)) << "still pressable where it is drawn";
    Frame();
    ui->ReleasePointer(7);
    Frame();
    // Stops here when nothing was recorded, since front() needs an element.
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.front(), INPUTACTION::PUNCH);
    ClearRecords();
    Unbuild();
  }
}

TEST_F(TouchControlsScreenTest, AFloatingStickComesToTheThumbAndGoesHomeOnTheRelease) {
  Build();
  EXPECT_EQ(Find(TouchControlsScreen::kFloatingStickZone), nullptr) << "off unless chosen";
  Unbuild();

  ControlSettings::SetFloatingStick(true);
  Build();
  ASSERT_NE(Find(TouchControlsScreen::kFloatingStickZone), nullptr);
  const glm::vec2 home = eng::UiSystem::ScreenCenterOf(*Find("Joystick"));
  // The stick rests at (200, 530) in a 1280x720 window, about 362 pixels from here, so the
  // half-pixel check below cannot pass by chance.
  const glm::vec2 thumb{480, 300};  // the left half, well away from the stick
  eng::Input::pointers().Down(4, thumb);
  Frame();
  EXPECT_NEAR(glm::distance(eng::UiSystem::ScreenCenterOf(*Find("Joystick")), thumb), 0.0f, 0.5f);
  EXPECT_EQ(manager->dir, glm::vec2(0.0f)) << "landing steers nowhere yet";
  eng::Input::pointers().Move(4, thumb + glm::vec2(120, 0));
  Frame(2);
  EXPECT_EQ(manager->dir, glm::vec2(1, 0));
  eng::Input::pointers().Up(4, thumb + glm::vec2(120, 0));
  // The way home is given sixty frames; only the end position is checked, not the path.
  Frame(60);
  EXPECT_NEAR(glm::distance(eng::UiSystem::ScreenCenterOf(*Find("Joystick")), home), 0.0f, 0.5f);
  EXPECT_EQ(manager->dir, glm::vec2(0.0f));
  // The right half is not the stick's: a thumb there brings nothing.
  eng::Input::pointers().Down(5, {900, 300});
  Frame();
  EXPECT_NEAR(glm::distance(eng::UiSystem::ScreenCenterOf(*Find("Joystick")), home), 0.0f, 0.5f);
}

TEST_F(TouchControlsScreenTest, KeysAndPadsFadeTheControlsOutAndTheNextTouchBringsThemBack) {
  Build();
  const game::ControlsData& data = game::ControlsData::Shipped();
  auto* fader = screen->GetComponent<game::TouchControlsFader>();
  ASSERT_NE(fader, nullptr);
  auto* look = Find("PunchButton")->GetComponent<game::TouchControlLook>();
  auto* image = Find("PunchButton")->GetComponent<eng::Image>();
  // Taken at rest, before any press, as the full alpha that the faded and restored values are
  // measured against.
  const float shown = image->color.a;
  // A key binding presses with a pointer of its own.
  const int key = eng::TouchEmulation::kFirstPointerId;
  ASSERT_TRUE(ui->PressWidget("PunchButton", key));
  Frame();
  ui->ReleasePointer(key);
  // Half the fade time in frames at 60 a second: a fade of 0.5 s would give 15. The full time
  // added further down then carries it past the end.
  Frame(static_cast<int>(data.fadeSeconds * 60.0f / 2.0f));
  EXPECT_GT(look->fade(), data.fadedAlpha);
  EXPECT_LT(look->fade(), 1.0f) << "on its way out";
  Frame(static_cast<int>(data.fadeSeconds * 60.0f));
  EXPECT_FLOAT_EQ(look->fade(), data.fadedAlpha);
  EXPECT_FLOAT_EQ(image->color.a, shown * data.fadedAlpha);
  EXPECT_TRUE(ui->FindPressable("PunchButton")) << "faded, it still takes a press";
  // At y 200 the finger is above all the controls, so the button returns to its resting alpha and
  // not to its pressed one.
  eng::Input::pointers().Down(0, {640, 200});  // a finger, anywhere
  Frame();
  EXPECT_FLOAT_EQ(look->fade(), 1.0f) << "back at once";
  EXPECT_FLOAT_EQ(image->color.a, shown);
}

}  // namespace
