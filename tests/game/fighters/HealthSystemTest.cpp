/*
 * Checks how a unit's health is clamped, when it is reported and when a death message is sent.
 * SetUp subscribes to the static onHealthChange event and stores each report as a fraction with
 * its object, while a MessageRecorder on the same unit counts deaths. Tests choose their numbers
 * with Set and then call the health methods, which report at once, so a frame is stepped only
 * where the first-frame report matters.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/GameFixture.h"
#include "game/fighters/HealthSystem.h"

namespace {

using game::HealthSystem;
using game_testing::MessageRecorder;

class HealthSystemTest : public game_testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    token = HealthSystem::onHealthChange.Subscribe(
        [this](float p, eng::SceneObject* go) { reports.emplace_back(p, go); });
    unit = Create("Unit");
    health = unit->AddComponent<HealthSystem>();
    recorder = unit->AddComponent<MessageRecorder>();
  }
  void TearDown() override {
    // The event is static and the listener captures this fixture, so a subscription left behind
    // would call into a destroyed object.
    HealthSystem::onHealthChange.Unsubscribe(token);
    GameFixture::TearDown();
  }
  // Writes the fields directly, which raises no report, so the list holds only what the tested
  // call adds.
  void Set(int max, int current) {
    health->MaxHp = max;
    health->CurrentHp = current;
  }

  eng::Event<float, eng::SceneObject*>::Token token = 0;
  std::vector<std::pair<float, eng::SceneObject*>> reports;
  eng::SceneObject* unit = nullptr;
  HealthSystem* health = nullptr;
  MessageRecorder* recorder = nullptr;
};

TEST_F(HealthSystemTest, FirstFrameReportsFullHealth) {
  Step();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FLOAT_EQ(reports[0].first, 1.0f);
  EXPECT_EQ(reports[0].second, unit);
}

TEST_F(HealthSystemTest, ReachingZeroSendsOneDeathAndAgainOnARepeat) {
  Set(100, 30);
  // 30 - 50 is clamped to 0, and the report carries 0, not a negative fraction.
  health->SubstractHealth(50);
  EXPECT_EQ(health->CurrentHp, 0);
  EXPECT_TRUE(health->isDead());
  EXPECT_EQ(recorder->deaths, 1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FLOAT_EQ(reports.back().first, 0.0f);

  // A blow to a unit already at zero is not ignored: it sends another death and another report.
  health->SubstractHealth(5);
  EXPECT_EQ(health->CurrentHp, 0);
  EXPECT_EQ(recorder->deaths, 2);
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(HealthSystemTest, AddHealthClampsToMaxAndSendsNoMessage) {
  Set(100, 30);
  health->AddHealth(100);
  EXPECT_EQ(health->CurrentHp, 100);
  EXPECT_FLOAT_EQ(reports.back().first, 1.0f);

  Set(100, 0);
  health->AddHealth(10);
  EXPECT_EQ(health->CurrentHp, 10);
  EXPECT_EQ(recorder->deaths, 0);
}

TEST_F(HealthSystemTest, AddHealthEndingAtZeroSendsNoDeath) {
  // -30 lands exactly on zero, while -31 and -1000 would pass below it and are clamped. Each call
  // reports once, but a death message comes only from SubstractHealth.
  for (int amount : {-30, -31, -1000}) {
    Set(100, 30);
    health->AddHealth(amount);
    EXPECT_EQ(health->CurrentHp, 0) << amount;
  }
  EXPECT_EQ(recorder->deaths, 0);
  EXPECT_EQ(reports.size(), 3u);
}

TEST_F(HealthSystemTest, NegativeDamageHealsWithinMaxAndNeverSendsDeath) {
  Set(100, 90);
  // 90 + 50 is held at the maximum of 100.
  health->SubstractHealth(-50);
  EXPECT_EQ(health->CurrentHp, 100);
  Set(100, 0);
  health->SubstractHealth(-20);
  EXPECT_EQ(health->CurrentHp, 20);
  EXPECT_EQ(recorder->deaths, 0);
}

TEST_F(HealthSystemTest, InvulnerableLosesNothingButStillReports) {
  Set(20, 10);
  health->invulnerable = true;
  health->SubstractHealth(15);
  EXPECT_EQ(health->CurrentHp, 10);
  EXPECT_EQ(recorder->deaths, 0);
  ASSERT_EQ(reports.size(), 1u);
  // The report carries the unchanged health, 10 of 20.
  EXPECT_FLOAT_EQ(reports[0].first, 0.5f);
}

TEST_F(HealthSystemTest, DirectWriteRaisesNoEvent) {
  Step();
  // Discards the first-frame report, so that anything found later must come from the direct write.
  reports.clear();
  health->CurrentHp = 3;
  Step(3);
  EXPECT_TRUE(reports.empty());
}

TEST_F(HealthSystemTest, PercentageIsOneOverMaxTimesCurrent) {
  Set(3, 3);
  health->SubstractHealth(1);
  // The expected value multiplies the reciprocal of the maximum by the 2 points left, about 0.667.
  EXPECT_FLOAT_EQ(reports.back().first, (1.0f / 3.0f) * 2.0f);
}

TEST_F(HealthSystemTest, ExtremeDamageClampsWithoutOverflow) {
  Set(20, 20);
  health->SubstractHealth(std::numeric_limits<int>::max());
  EXPECT_EQ(health->CurrentHp, 0);
  // Negating the smallest int gives 2147483648, one more than an int can hold, so the sum must be
  // clamped without computing it in plain int. The result is full health.
  health->SubstractHealth(std::numeric_limits<int>::min());
  EXPECT_EQ(health->CurrentHp, 20);
}

}  // namespace
