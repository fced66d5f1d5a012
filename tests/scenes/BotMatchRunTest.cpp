#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BotRun.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/state/GameConstants.h"

namespace frontendtest {
namespace {

constexpr int kOpponents = 3;

using BotMatchRun = BotRun;

// From the main menu, one match against each opponent in turn: the pick is
// tapped again until the wanted opponent stands on the stand.
TEST_F(BotMatchRun, ThreeOneVersusOneMatchesOneAgainstEachOpponent) {
  std::string route;
  for (int opponent = 1; opponent <= kOpponents; ++opponent) {
    route += fmt::format(" OneVsOneButton FighterButton1 until OneVsOneOpponent{} FightButton",
                         opponent);
    if (opponent < kOpponents) route += " MenuButton";
  }
  std::vector<int> opponents;
  int wins = 0;
  // Seed 3, one under which a match once stalled: an opponent kicked down
  // while the player's partner held it never got up out of its knock-down,
  // and walked on the spot 1.2 m from the player. Seeds 1 to 6 and 9 all
  // play the three matches through.
  const int code = Play(
      "at 0 autoplay standing RetryButton RateLaterButton VideoYesButton\nat 0 autoplay route" +
          route + "\nat 0 autoplay on 3\n",
      1800, [&] {
        const std::vector<std::string> results = Results();
        const int won = static_cast<int>(std::count(results.begin(), results.end(), "won"));
        if (won > wins) opponents.push_back(game::GameConstants::onevsoneobject);
        wins = won;
        return wins == kOpponents;
      });
  ASSERT_EQ(code, 0);
  EXPECT_EQ(wins, kOpponents);
  EXPECT_EQ(opponents, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
  EXPECT_EQ(SavedFile()["unlocklevel"], 1) << "one-versus-one unlocks no level";
}

// The pick is drawn again as the panel settles: however quick the thumb,
// fight is tapped only with the wanted opponent on the stand, and that
// opponent is the one fought.
TEST_F(BotMatchRun, FightIsTappedOnlyOnceTheWantedOpponentStaysOnTheStand) {
  for (int seed = 1; seed <= 6; ++seed) {
    for (int wanted = 1; wanted <= kOpponents; ++wanted) {
      int fought = 0;
      const std::string script = fmt::format(
          "at 0 autoplay route OneVsOneButton FighterButton1 until OneVsOneOpponent{} "
          "FightButton\nat 0 autoplay on {}\n",
          wanted, seed);
      const int code = Play(script, 120, [&fought] {
        if (eng::SceneManager::GetActiveScene().name() != "Game") return false;
        fought = game::GameConstants::onevsoneobject;
        return true;
      });
      ASSERT_EQ(code, 0);
      EXPECT_EQ(fought, wanted) << "bot seed " << seed;
    }
  }
}

// Practice from the main menu: the bot works the bag for a while, then
// leaves through the pause dialog.
TEST_F(BotMatchRun, APracticeSessionOnTheBagEndsInTheMainMenu) {
  float swing = 0.0f;
  glm::vec3 rest(0.0f);
  bool seen = false;
  bool left = false;
  const int code = Play(
      "at 0 autoplay route PracticeButton ShopPlayButton\nat 0 autoplay on 4\n"
      "at 60 autoplay route PauseButton PauseMenuButton\n",
      120, [&] {
        const std::string scene = eng::SceneManager::GetActiveScene().name();
        if (eng::SceneObject* bag = eng::SceneObject::Find("PunchingBag")) {
          const glm::vec3 p = bag->transform().position();
          if (!seen) rest = p;
          seen = true;
          swing = std::max(swing, glm::length(p - rest));
        }
        left = seen && scene == "MainMenu";
        return left;
      });
  ASSERT_EQ(code, 0);
  EXPECT_TRUE(seen) << "practice opened on the bag";
  EXPECT_GT(swing, 0.05f) << "the bot's blows swing it";
  EXPECT_TRUE(left);
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace frontendtest
