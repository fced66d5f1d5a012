#include <gtest/gtest.h>

#include <vector>

#include "game/GameFixture.h"
#include "game/input/InputManager.h"

namespace {

using game::INPUTACTION;
using game::InputManager;

class InputManagerTest : public game_testing::GameFixture {};

TEST_F(InputManagerTest, CombatActionsReachListenersInSubscriptionOrder) {
  std::vector<int> calls;
  InputManager::onCombatInputEvent.Subscribe([&](INPUTACTION a) { calls.push_back(10 + int(a)); });
  InputManager::onCombatInputEvent.Subscribe([&](INPUTACTION a) { calls.push_back(20 + int(a)); });
  InputManager::CombatInputEvent(INPUTACTION::KICK);
  EXPECT_EQ(calls, (std::vector<int>{12, 22}));
}

TEST_F(InputManagerTest, DefendFlagFollowsTheButton) {
  EXPECT_FALSE(InputManager::isDefendKeyDown());
  InputManager::OnDefendButtonPress(true);
  EXPECT_TRUE(InputManager::isDefendKeyDown());
  InputManager::OnDefendButtonPress(false);
  EXPECT_FALSE(InputManager::isDefendKeyDown());
}

}  // namespace
