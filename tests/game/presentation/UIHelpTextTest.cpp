/*
 * Checks the life of a help panel: it waits, slides up by its own height and is then destroyed,
 * unless told to stay or cut short by touch input. The tests hold the panel through a Ref, which
 * tests false once the object is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/GameFixture.h"
#include "game/input/InputManager.h"
#include "game/presentation/UIHelpText.h"

namespace {

using game::UIHelpText;

class UIHelpTextTest : public game_testing::GameFixture {
 protected:
  UIHelpText* MakePanel() {
    panel = Create("HelpPanel");
    rect = panel->AddComponent<eng::RectTransform>();
    rect->sizeDelta = {400.0f, 120.0f};
    rect->anchoredPosition = {0.0f, 10.0f};
    auto* help = panel->AddComponent<UIHelpText>();
    help->MenuDisplayTime = 1.0f;
    help->LerpTime = 0.5f;
    return help;
  }
  eng::SceneObject* panel = nullptr;
  eng::RectTransform* rect = nullptr;
};

TEST_F(UIHelpTextTest, SlidesUpByItsHeightAfterTheDisplayTimeThenGoes) {
  UIHelpText* help = MakePanel();
  eng::Ref<eng::SceneObject> ref(panel);
  StepSeconds(0.95);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 10.0f);
  // Now 1.25 s in, halfway through the 0.5 s slide that began at 1.0 s, so y lies between 10 and
  // 10 + 120 = 130.
  StepSeconds(0.3);
  EXPECT_GT(rect->anchoredPosition.y, 10.0f);
  EXPECT_LT(rect->anchoredPosition.y, 130.0f);
  // Cleared in the middle of the slide and still obeyed at its end.
  help->DestroyOnFinish = false;
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 130.0f);
  EXPECT_TRUE(ref);
}

TEST_F(UIHelpTextTest, DestroyedWhenTheSlideEnds) {
  MakePanel();
  eng::Ref<eng::SceneObject> ref(panel);
  StepSeconds(1.6);
  EXPECT_FALSE(ref);
}

TEST_F(UIHelpTextTest, RemovedAtOnceWhileTouchScreenInputIsUsed) {
  MakePanel();
  eng::Ref<eng::SceneObject> ref(panel);
  auto* input = Create("InputManager")->AddComponent<game::InputManager>();
  input->SetEnabled(false);  // its first frame would switch touch on at once
  // Two frames are far short of the 1 s display time, so the later removal can only come from the
  // flag.
  Step(2);
  EXPECT_TRUE(ref);
  input->UseTouchScreenInput = true;
  Step();
  EXPECT_FALSE(ref);
}

}  // namespace
