/*
 * Has the bot play the career from level 1 and checks the save file that results. The long test
 * works out from the reward table and the shop price when fighter 2 can be paid for, builds a
 * route of button names around that purchase, and lets the watch passed to Play stop the run at
 * the last win. The short test begins with fighting off and turns it on after the first loss. Both
 * judge the run by its exit code, logged results, error lines and saved JSON.
 */
#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "BotRun.h"
#include "game/bot/Autoplay.h"
#include "game/bot/AutoplayBot.h"
#include "game/state/GameConstants.h"
#include "game/state/LevelConstants.h"

namespace frontendtest {
namespace {

using nlohmann::json;

constexpr int kLevels = static_cast<int>(game::LevelConstants::levelReward.size());
constexpr int kStartCash = 1000;
constexpr const char* kStanding =
    "at 0 autoplay standing ObjectiveOkButton RetryButton RateLaterButton VideoYesButton\n";

int Wins(const std::vector<std::string>& results) {
  return static_cast<int>(std::count(results.begin(), results.end(), "won"));
}

// The first level after whose reward the saved cash buys fighter 2.
int LevelThatPaysForTheSecondFighter() {
  int cash = kStartCash;
  for (int level = 1; level <= kLevels; ++level) {
    // With rewards of 300 each and a price of 1500, say, cash is 1300 after level 1 and 1600 after
    // level 2, so the answer is 2.
    cash += game::LevelConstants::levelReward[static_cast<std::size_t>(level - 1)];
    if (cash >= BotRun::Price(2)) return level;
  }
  // When the rewards never reach the price, CareerRoute gets kLevels and adds no shop visit,
  // because its level - 1 stops at kLevels - 1.
  return kLevels;
}

// Level 1 from the main menu, then on from each result screen; after the
// level that pays for it, back through the menus into the shop to buy the
// second fighter and play the next level with it.
std::string CareerRoute(int buyAfter) {
  std::string route = "PlayButton LevelButton1 StartButton ShopPlayButton";
  for (int level = 2; level <= kLevels; ++level) {
    if (level - 1 == buyAfter) {
      // With buyAfter 3 this is reached at level 4 and opens with "MenuButton PlayButton
      // LevelNextArrow LevelButton4".
      route += " MenuButton PlayButton " + BotRun::LevelRoute(level) +
               " StartButton NextArrow BuyButton BuyYesButton ShopPlayButton";
    } else {
      route += " NextButton";
    }
  }
  return route;
}

// Level by level: matches played, matches won.
std::map<int, std::pair<int, int>> PerLevel(const std::vector<std::string>& results) {
  std::map<int, std::pair<int, int>> levels;
  int level = 1;
  for (const std::string& r : results) {
    levels[level].first += 1;
    // Only a win moves on, so a loss counts against the level being retried: lost, won, won gives
    // level 1 two matches and one win, level 2 one and one.
    if (r == "won") levels[level++].second += 1;
  }
  return levels;
}

using BotCareerRun = BotRun;

TEST_F(BotCareerRun, AFreshInstallIsPlayedThroughTheTenLevelsBuyingTheSecondFighter) {
  const int buyAfter = LevelThatPaysForTheSecondFighter();
  const std::string script = std::string(kStanding) + "at 0 autoplay route " +
                             CareerRoute(buyAfter) + "\nat 0 autoplay on 11\n";
  const int code = Play(script, 3600, [this] { return Wins(Results()) == kLevels; });
  ASSERT_EQ(code, 0);
  const std::vector<std::string> results = Results();
  for (const auto& [level, played] : PerLevel(results)) {
    std::cout << fmt::format("level {}: won {} of {}\n", level, played.second, played.first);
  }
  std::cout << fmt::format("{} levels: {:.0f} s simulated in {:.1f} s\n", kLevels, simulatedSeconds,
                           wallSeconds);
  EXPECT_EQ(Wins(results), kLevels);
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
  const json saved = SavedFile();
  EXPECT_EQ(saved["unlocklevel"], kLevels + 1);
  const auto& rewards = game::LevelConstants::levelReward;
  // Each reward counts once, however many tries its level took, and the price comes off once.
  EXPECT_EQ(saved["cash"], std::accumulate(rewards.begin(), rewards.end(), kStartCash) - Price(2));
  EXPECT_EQ(saved["car1"], 1) << "the second fighter is owned";
  EXPECT_EQ(game::GameConstants::carNo, 2) << "and fought the last levels";
}

// The bot lets the opponents win level 1, retries it and wins it.
TEST_F(BotCareerRun, ALevelLostOnPurposeIsRetriedAndWon) {
  bool retried = false;
  const std::string script =
      "at 0 autoplay route PlayButton LevelButton1 StartButton ShopPlayButton ObjectiveOkButton "
      "RetryButton ObjectiveOkButton\nat 0 autoplay standing VideoNoButton RateLaterButton\n"
      "at 0 autoplay fight off\nat 0 autoplay on 5\n";
  const int code = Play(script, 900, [&] {
    const std::vector<std::string> results = Results();
    // One result stays the count through all the frames of the second match; the flag keeps the
    // switch to a single call.
    if (!retried && results.size() == 1) {
      retried = true;  // from here on it fights
      game::Autoplay::Bot().SetFighting(true);
    }
    return results.size() == 2;
  });
  ASSERT_EQ(code, 0);
  EXPECT_EQ(Results(), (std::vector<std::string>{"lost", "won"}));
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
  EXPECT_EQ(SavedFile()["unlocklevel"], 2);
  // The loss pays nothing, so only the reward for the one win is added.
  EXPECT_EQ(SavedFile()["cash"], kStartCash + game::LevelConstants::levelReward[0]);
}

}  // namespace
}  // namespace frontendtest
