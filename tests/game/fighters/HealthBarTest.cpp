/*
 * Connects a health bar to units and checks its slider, name and alert images as their health
 * changes. MakeBar builds the bar, Unit adds the units, and the first Step lets them report their
 * starting health. After that a health change reaches the bar through the static onHealthChange
 * event within the call itself, so the slider can be checked without another frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/enemies/EnemyActions.h"
#include "game/fighters/HealthBar.h"
#include "game/fighters/HealthSystem.h"

namespace {

using game::HealthBar;
using game::HealthSystem;

class HealthBarTest : public game_testing::GameFixture {
 protected:
  HealthBar* MakeBar(bool isPlayer) {
    engine->BeginBuild();
    eng::SceneObject* hud = Create(isPlayer ? "PlayerBar" : "EnemyBar");
    slider = Create("Slider", hud)->AddComponent<eng::Slider>();
    name = Create("Name", hud)->AddComponent<eng::Text>();
    upper = Create("AlertUp", hud);
    down = Create("AlertDown", hud);
    // Both alerts start switched off, so finding one on proves that the bar raised it.
    upper->SetActive(false);
    down->SetActive(false);
    auto* bar = hud->AddComponent<HealthBar>();
    bar->isPlayer = isPlayer;
    bar->HpSlider = slider;
    bar->nameField = name;
    bar->alertimageupper = upper;
    bar->alertimagedown = down;
    engine->EndBuild();
    return bar;
  }
  HealthSystem* Unit(const std::string& objectName, const char* tag, const char* enemyName = "") {
    eng::SceneObject* unit = Create(objectName);
    unit->tag = tag;
    // Only enemies carry a display name; for other tags the enemyName argument is ignored.
    if (std::string(tag) == "Enemy")
      unit->AddComponent<game::EnemyActions>()->enemyName = enemyName;
    auto* health = unit->AddComponent<HealthSystem>();
    health->MaxHp = 100;
    health->CurrentHp = 100;
    return health;
  }
  bool sliderShown() { return slider->gameObject()->activeSelf(); }

  eng::Slider* slider = nullptr;
  eng::Text* name = nullptr;
  eng::SceneObject* upper = nullptr;
  eng::SceneObject* down = nullptr;
};

TEST_F(HealthBarTest, PlayerBarFollowsOnlyThePlayer) {
  MakeBar(true);
  HealthSystem* player = Unit("Player", "Player");
  HealthSystem* enemy = Unit("Brute", "Enemy", "Brute");
  Step();
  EXPECT_TRUE(sliderShown());
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  // 100 - 40 leaves 60 of 100, or 0.6; the enemy's loss of 90 below must not move that value.
  player->SubstractHealth(40);
  EXPECT_FLOAT_EQ(slider->value(), 0.6f);
  enemy->SubstractHealth(90);
  EXPECT_FLOAT_EQ(slider->value(), 0.6f);
}

struct WarningCase {
  // A fraction from 0 to 1, not a number out of 100.
  float percentage;
  bool warns;
};

class PlayerWarningTest : public HealthBarTest, public testing::WithParamInterface<WarningCase> {};

TEST_P(PlayerWarningTest, WarnsAtAQuarterOrLess) {
  HealthBar* bar = MakeBar(true);
  // This player has the tag but no HealthSystem, so the direct UpdateHealth call is the only
  // report the bar gets from it.
  eng::SceneObject* player = Create("Player");
  player->tag = "Player";
  Step();
  bar->UpdateHealth(GetParam().percentage, player);
  EXPECT_EQ(upper->activeSelf(), GetParam().warns);
  EXPECT_EQ(down->activeSelf(), GetParam().warns);
  EXPECT_EQ(log.Count("Yes health is reduced"), GetParam().warns ? 1 : 0);
}

// 0.25 itself still warns and 0.26 does not, which fixes the limit as inclusive; zero health warns
// too.
INSTANTIATE_TEST_SUITE_P(Thresholds, PlayerWarningTest,
                         testing::Values(WarningCase{0.25f, true}, WarningCase{0.26f, false},
                                         WarningCase{0.0f, true}, WarningCase{1.0f, false}));

TEST_F(HealthBarTest, WarningStaysAfterARise) {
  MakeBar(true);
  HealthSystem* player = Unit("Player", "Player");
  // With a maximum of 4, losing 3 gives a quarter with no rounding, right on the limit.
  player->MaxHp = 4;
  player->CurrentHp = 4;
  Step();
  player->SubstractHealth(3);  // exactly 0.25
  EXPECT_TRUE(upper->activeSelf() && down->activeSelf());
  // 1 + 4 is clamped to the maximum of 4. Even at full health the alerts stay on.
  player->AddHealth(4);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_TRUE(upper->activeSelf() && down->activeSelf());
}

TEST_F(HealthBarTest, EnemyBarIsHiddenUntilAnEnemyReports) {
  MakeBar(false);
  // The player's first report must not bring up the enemy bar.
  Unit("Player", "Player");
  Step();
  EXPECT_FALSE(sliderShown());
  Unit("Brute", "Enemy", "Brute");
  Step();
  EXPECT_TRUE(sliderShown());
  EXPECT_EQ(name->text, "Brute");
}

// The shown name is the enemyName, not the object's name. Each enemy keeps its own health: A drops
// to 70, B to 40, then A to 60, and the bar switches to whichever was hit.
TEST_F(HealthBarTest, EnemyBarFollowsWhicheverEnemyChangedLast) {
  MakeBar(false);
  HealthSystem* a = Unit("A", "Enemy", "Ape");
  HealthSystem* b = Unit("B", "Enemy", "Bull");
  Step();
  a->SubstractHealth(30);
  EXPECT_EQ(name->text, "Ape");
  EXPECT_FLOAT_EQ(slider->value(), 0.7f);
  b->SubstractHealth(60);
  EXPECT_EQ(name->text, "Bull");
  EXPECT_FLOAT_EQ(slider->value(), 0.4f);
  a->SubstractHealth(10);
  EXPECT_EQ(name->text, "Ape");
  EXPECT_FLOAT_EQ(slider->value(), 0.6f);
}

TEST_F(HealthBarTest, EnemyBarHidesTwoSecondsAfterAKillEvenIfAnotherEnemyReports) {
  MakeBar(false);
  HealthSystem* a = Unit("A", "Enemy", "Ape");
  HealthSystem* b = Unit("B", "Enemy", "Bull");
  Step();
  // The kill starts the two-second wait. B's hit one second later changes the name but neither
  // cancels nor restarts the wait: at 1.9 s the bar is still shown, at 2.1 s it is gone.
  a->SubstractHealth(100);
  StepSeconds(1.0);
  b->SubstractHealth(10);
  EXPECT_TRUE(sliderShown());
  EXPECT_EQ(name->text, "Bull");
  StepSeconds(0.9);
  EXPECT_TRUE(sliderShown());
  StepSeconds(0.2);
  EXPECT_FALSE(sliderShown());
  EXPECT_EQ(name->text, "");
  // Hiding is not final: the next enemy report brings the bar back.
  b->SubstractHealth(10);
  EXPECT_TRUE(sliderShown());
}

TEST_F(HealthBarTest, DisabledBarListensNoLonger) {
  HealthBar* bar = MakeBar(true);
  HealthSystem* player = Unit("Player", "Player");
  Step();
  bar->SetEnabled(false);
  player->SubstractHealth(50);
  // The slider keeps the value of the first frame, and the count of zero shows that disabling
  // removed the bar's subscription.
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_EQ(HealthSystem::onHealthChange.listenerCount(), 0u);
}

}  // namespace
