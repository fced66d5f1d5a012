#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/TouchBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/TouchControlsScreen.h"
#include "game/input/InputFixture.h"
#include "game/input/UIButton.h"
#include "game/input/UIJoystick.h"
#include "game/presentation/UIManager.h"

namespace {

using game::INPUTACTION;
using game::InputManager;
using game::TouchControlsScreen;

class TouchControlsScreenTest : public game_testing::InputFixture {
 protected:
  // A fight's UI as the game scene builds it: screen switcher, controls, manager.
  void Build() {
    engine->BeginBuild();
    screens = Create("UI")->AddComponent<game::UIManager>();
    screen = TouchControlsScreen::Build(*canvas, *screens);
    manager = Create("InputManager")->AddComponent<InputManager>();
    engine->EndBuild();
    Frame();
  }
  eng::SceneObject* Find(const std::string& name) const { return eng::SceneObject::Find(name); }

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
    ClearRecords();
    ASSERT_TRUE(ui->PressWidget(c.name, 7));
    Frame();
    EXPECT_EQ(actions, (std::vector<INPUTACTION>{c.action}));
    EXPECT_EQ(InputManager::isDefendKeyDown(), c.defends);
    auto* image = Find(c.name)->GetComponent<eng::Image>();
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
      const glm::vec2 gap =
          glm::vec2(leftSide ? r.min.x : c.width - r.max.x, c.height - r.max.y) * unitsPerPixel;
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
  EXPECT_EQ(widgets,
            (std::vector<std::string>{"PunchButton", "KickButton", "DefendButton", "JumpButton"}));
  EXPECT_EQ(bindings.joystick.widget, TouchControlsScreen::kJoystick);
}

}  // namespace
