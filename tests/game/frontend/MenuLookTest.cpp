#include <gtest/gtest.h>

#include <algorithm>

#include "FrontendFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/LoadingScreen.h"
#include "game/frontend/LoadingBar.h"
#include "game/frontend/PanelTransition.h"

namespace game_testing {
namespace {

class MenuLookTest : public FrontendFixture {};

// Frames of 1/60 s: the settings dialog comes in over 0.2 s and then stays put.
TEST_F(MenuLookTest, ADialogGrowsAndFadesInOverAFifthOfASecond) {
  Open("MainMenu");
  Tap("SettingsButton");
  eng::SceneObject* box = Find("SettingsDialogBox");
  auto* dim = Find("SettingsDialog")->GetComponent<eng::Image>();
  ASSERT_NE(box, nullptr);
  EXPECT_LT(box->transform().localScale().x, 0.95f);
  EXPECT_LT(dim->color.a, 0.2f);
  Step(6);  // 0.1 s: on its way
  EXPECT_GT(box->transform().localScale().x, 0.95f);
  EXPECT_LT(box->transform().localScale().x, 1.0f);
  Step(8);  // past 0.2 s
  EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.0f);
  EXPECT_NEAR(dim->color.a, 0.72f, 1e-4f);
  Tap("SettingsOkButton");
  Tap("SettingsButton");  // a second opening starts from the beginning again
  EXPECT_LT(box->transform().localScale().x, 0.95f);
}

TEST_F(MenuLookTest, TheLoadingBarFillsOverTheWaitAndATipIsShown) {
  Open("MainMenu");
  Tap("PlayButton");
  auto* fill = Find("LoadingBarFill")->GetComponent<eng::Image>();
  auto* tip = Find("LoadingTip")->GetComponent<eng::Text>();
  Step();
  EXPECT_LT(fill->fillAmount(), 0.05f);
  Step(60);  // one of the two seconds
  EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.05f);
  const auto tips = game::LoadingScreen::Tips();
  ASSERT_FALSE(tips.empty());
  EXPECT_NE(std::find(tips.begin(), tips.end(), tip->text), tips.end()) << tip->text;
  Step(55);
  EXPECT_GT(fill->fillAmount(), 0.95f);
}

}  // namespace
}  // namespace game_testing
