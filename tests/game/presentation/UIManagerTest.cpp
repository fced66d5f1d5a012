/*
 * Checks how the UI manager shows and hides named screens, and how the fader it drives changes an
 * image's alpha over game time. MakeUI builds a root with the requested screens and, if asked, a
 * fader, and leaves the image and fader in the fixture for the tests to read. The manager tests
 * reach the fader through ShowMenu, while the fader tests call Fade directly on the same setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/GameFixture.h"
#include "game/presentation/UIFader.h"
#include "game/presentation/UIManager.h"

namespace {

using game::UIFader;
using game::UIManager;

class UIManagerTest : public game_testing::GameFixture {
 protected:
  // The UI root as a scene builds it: screens and fader exist before it wakes.
  UIManager* MakeUI(const std::vector<std::pair<std::string, bool>>& screens,
                    bool withFader = true) {
    engine->BeginBuild();
    eng::SceneObject* root = Create("UI");
    auto* ui = root->AddComponent<UIManager>();
    for (const auto& [name, hasObject] : screens) {
      // An entry without an object keeps its name and a null pointer, which is the case the
      // manager has to log.
      eng::SceneObject* object = hasObject ? Create(name + "Screen", root) : nullptr;
      ui->UIMenus.push_back({name, object});
    }
    if (withFader) {
      eng::SceneObject* faderObject = Create("Fader", root);
      // The fader's object starts inactive and its image disabled, so a test can tell that
      // ShowMenu woke the one and the fade enabled the other.
      faderObject->SetActive(false);
      image = faderObject->AddComponent<eng::Image>();
      image->SetEnabled(false);
      fader = faderObject->AddComponent<UIFader>();
      fader->img = image;
      ui->UI_fader = fader;
    }
    engine->EndBuild();
    return ui;
  }
  // The entry must have an object: this dereferences it, so it can't be used on one made with
  // hasObject false.
  bool shown(UIManager* ui, std::size_t index) {
    return ui->UIMenus[index].UI_Gameobject->activeSelf();
  }

  eng::Image* image = nullptr;
  UIFader* fader = nullptr;
};

TEST_F(UIManagerTest, CreatedWithEveryScreenHidden) {
  UIManager* ui = MakeUI({{"Menu", true}, {"Missing", false}, {"Pause", true}});
  EXPECT_FALSE(shown(ui, 0));
  EXPECT_FALSE(shown(ui, 2));
  EXPECT_EQ(log.Count("Null ref found in UI with name: Missing"), 1);
}

TEST_F(UIManagerTest, DuplicateNamesShowTheLaterAndCloseBoth) {
  UIManager* ui = MakeUI({{"Pause", true}, {"Pause", true}, {"HUD", true}});
  ui->ShowMenu("Pause");
  EXPECT_FALSE(shown(ui, 0));
  EXPECT_TRUE(shown(ui, 1));
  // Showing left just the second one open; the first is reopened by hand so that closing has two
  // screens to hide.
  ui->UIMenus[0].UI_Gameobject->SetActive(true);
  ui->CloseMenu("Pause");
  EXPECT_FALSE(shown(ui, 0));
  EXPECT_FALSE(shown(ui, 1));
  ui->CloseMenu("Nothing");
  // Closing an unknown name is silent, unlike showing one.
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(UIManagerTest, ShowMenuHidesTheOthersUnlessAskedNotTo) {
  UIManager* ui = MakeUI({{"HUD", true}, {"TouchScreenControls", true}});
  ui->ShowMenu("HUD");
  ui->ShowMenu("TouchScreenControls", false);
  EXPECT_TRUE(shown(ui, 0));
  EXPECT_TRUE(shown(ui, 1));
  ui->ShowMenu("TouchScreenControls");
  EXPECT_FALSE(shown(ui, 0));
}

TEST_F(UIManagerTest, AnUnknownScreenIsLoggedAndStillFadesIn) {
  UIManager* ui = MakeUI({{"HUD", true}});
  ui->ShowMenu("LevelComplete");
  EXPECT_EQ(log.Count("no menu found with name: LevelComplete"), 1);
  EXPECT_TRUE(fader->gameObject()->activeSelf());
  // Just past the 0.3 s delay, so the fade-in has begun and the alpha is still close to 1.
  StepSeconds(0.35);
  EXPECT_TRUE(image->enabled());
  EXPECT_GT(image->color.a, 0.9f);
}

TEST_F(UIManagerTest, ShowFadesInAfterADelayAndThenDisablesTheImage) {
  UIManager* ui = MakeUI({{"HUD", true}});
  // Starting from clear proves that the fade sets its own opaque start instead of going on from
  // the current alpha.
  image->color.a = 0.0f;
  ui->ShowMenu("HUD", false);
  StepSeconds(0.25);
  EXPECT_FALSE(image->enabled());  // still waiting out the 0.3 s delay
  StepSeconds(0.1);
  EXPECT_TRUE(image->enabled());
  StepSeconds(0.5);
  // 0.25 + 0.1 + 0.5 = 0.85 s have passed, 0.3 of them as delay. The fade is 0.55 s into its 1 s,
  // which leaves an alpha of 0.45.
  EXPECT_NEAR(image->color.a, 1.0f - (0.85f - 0.3f), 0.05f);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  EXPECT_FALSE(image->enabled());
}

TEST_F(UIManagerTest, WorksWithoutAFader) {
  UIManager* ui = MakeUI({{"HUD", true}}, /*withFader=*/false);
  ui->ShowMenu("HUD");
  EXPECT_TRUE(shown(ui, 0));
}

class UIFaderTest : public UIManagerTest {
 protected:
  void SetUp() override {
    UIManagerTest::SetUp();
    MakeUI({});
    // No ShowMenu call wakes the fader here, so its object is made active by hand.
    fader->gameObject()->SetActive(true);
  }
};

TEST_F(UIFaderTest, FadeOutEndsOpaqueAndEnabled) {
  fader->Fade(UIFader::FADE::FadeOut, 0.5f, 0.0f);
  Step();
  EXPECT_TRUE(image->enabled());
  EXPECT_LT(image->color.a, 0.1f);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  EXPECT_TRUE(image->enabled());
}

TEST_F(UIFaderTest, FadesAndTheirDelaysStandStillAtTimeScaleZero) {
  fader->Fade(UIFader::FADE::FadeOut, 1.0f, 0.5f);
  eng::Time::timeScale = 0.0f;
  StepSeconds(2.0);
  EXPECT_FALSE(image->enabled());
  eng::Time::timeScale = 1.0f;
  // The 0.5 s delay is still whole after the standstill: it uses up half of this second and the 1
  // s fade gets the other half, hence alpha 0.5.
  StepSeconds(1.0);
  EXPECT_TRUE(image->enabled());
  EXPECT_NEAR(image->color.a, 0.5f, 0.05f);
  eng::Time::timeScale = 0.0f;
  Step();  // the alpha of the step already taken
  const float alpha = image->color.a;
  StepSeconds(2.0);
  EXPECT_FLOAT_EQ(image->color.a, alpha);
}

TEST_F(UIFaderTest, ANewFadeRunsBesideTheOneAlreadyGoing) {
  fader->Fade(UIFader::FADE::FadeOut, 1.0f, 0.0f);
  StepSeconds(0.5);
  fader->Fade(UIFader::FADE::FadeIn, 0.5f, 5.0f);  // waits long before it starts
  // 1.2 s after the first fade began, it is over, while the second is still in its delay and must
  // not have stopped it or touched the alpha.
  StepSeconds(0.7);
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);  // the first ran to its end
  // The second fade runs from 5.5 s to 6.0 s, and 6.2 s have now passed.
  StepSeconds(5.0);
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  EXPECT_FALSE(image->enabled());
}

TEST_F(UIFaderTest, AnUnknownDirectionOrNoImageDoesNothing) {
  fader->Fade(static_cast<UIFader::FADE>(7), 0.5f, 0.0f);
  // The fixture's own image pointer stays set, so the image can still be checked below.
  fader->img = nullptr;
  fader->Fade(UIFader::FADE::FadeOut, 0.5f, 0.0f);
  StepSeconds(1.0);
  EXPECT_FALSE(image->enabled());
}

}  // namespace
