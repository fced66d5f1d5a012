/*
 * Checks that the shipped fighter data loads with prices that suit the career's rewards, and that
 * faulty roster and link files are refused with a useful message. The refusal tests share one
 * path: a case's text goes to a temporary file, the loader must return null, and the captured log
 * must hold the file's path followed by the expected fault. The broken rosters are put together
 * from JSON pieces that are valid by themselves, so a case has one fault to report.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

#include "engine/core/LogCapture.h"
#include "fixtures/TempPath.h"
#include "game/content/FighterRoster.h"
#include "game/frontend/GameLinks.h"
#include "game/state/LevelConstants.h"
#include "game/state/PrefKeys.h"

namespace game_testing {
namespace {

using game::FighterRoster;

const std::filesystem::path kData = TURNBUCKLE_DATA_DIR;

TEST(FighterRosterTest, TheShippedFightersAreFourTheFirstFreeAndACareerPaysForThem) {
  auto roster = FighterRoster::LoadFile(kData / "fighters.json");
  ASSERT_NE(roster, nullptr);
  ASSERT_EQ(roster->fighters.size(), 4u);
  EXPECT_EQ(roster->opponents.size(), 3u);
  EXPECT_EQ(roster->fighters[0].specification.price, 0);
  // Cash after each level won, from the start cash and the table's rewards.
  std::vector<int> cashAfter;
  int cash = game::PrefKeys::kFirstRunCash;
  // Pushes the running total, so cashAfter[0] is the cash after level one and cashAfter[2] after
  // level three.
  for (int reward : game::LevelConstants::levelReward) cashAfter.push_back(cash += reward);
  ASSERT_EQ(cashAfter.back(), 1000 + 27500);
  const auto& f = roster->fighters;
  // The second is in reach after about three levels...
  EXPECT_LE(f[1].specification.price, cashAfter[2]);
  EXPECT_GT(f[1].specification.price, cashAfter[1]);
  // ...and buying the others in turn, the fourth comes near the end.
  const int all = f[1].specification.price + f[2].specification.price + f[3].specification.price;
  EXPECT_LE(all, cashAfter[9]);
  EXPECT_GT(all, cashAfter[7]);
}

// The text is the whole file content; says is the part of the log line that follows the path. Both
// are raw pointers, so the strings behind them must outlive the tests.
struct BrokenCase {
  const char* text;
  const char* says;
};

class BrokenRosterTest : public testing::TestWithParam<BrokenCase> {};

const char* kOpponents =
    R"("opponents": [{"name": "O", "look": {"skin": [1, 1, 1], "primary": [0, 0, 0],
        "secondary": [0, 0, 0], "height": 1.8, "bulk": 1}}])";

// Price and height are spliced in as raw JSON, so a caller can pass a value of the wrong type by
// quoting it. The text in more lands just before the closing brace and must start with its own
// comma.
std::string Fighter(const std::string& price, const std::string& height = "1.8",
                    const std::string& more = "") {
  return R"({"name": "A", "look": {"skin": [1, 1, 1], "primary": [0, 0, 0],
      "secondary": [0, 0, 0], "height": )" +
         height + R"(, "bulk": 1}, "stats": {"power": "1", "weight": "2", "torque": "3",
      "damage": "4"}, "price": )" +
         price + more + "}";
}

TEST_P(BrokenRosterTest, IsRefusedWithTheFileAndTheFault) {
  const auto file = testing_support::TempPath("fighters.json");
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the loader reads it.
  std::ofstream(file) << GetParam().text;
  eng::LogCapture log;
  EXPECT_EQ(FighterRoster::LoadFile(file), nullptr);
  EXPECT_TRUE(log.Contains(file.string() + ": " + GetParam().says)) << log.lines().back().text;
  std::filesystem::remove(file);
}

// These strings sit at namespace scope because the cases keep their c_str() pointers; a temporary
// would leave them dangling.
const std::string kNegative = "{\"fighters\": [" + Fighter("-5") + "], " + kOpponents + "}";
const std::string kFlat = "{\"fighters\": [" + Fighter("10", "0") + "], " + kOpponents + "}";
const std::string kNoOpponents = "{\"fighters\": [" + Fighter("10") + "]}";
const std::string kNoHarm =
    "{\"fighters\": [" + Fighter("10", "1.8", R"(, "signature": {"move": "Kick3", "damage": 0})") +
    "], " + kOpponents + "}";
const std::string kBareMove = "{\"fighters\": [" +
                              Fighter("10", "1.8", R"(, "signature": "Kick3")") + "], " +
                              kOpponents + "}";
const std::string kTextPrice = "{\"fighters\": [" + Fighter("\"10\"") + "], " + kOpponents + "}";

// Faults of the whole file start with "file:", faults of an entry with its number counted from 1,
// so the first fighter is "fighter 1".
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenRosterTest,
    testing::Values(
        BrokenCase{"[1, 2]", "file: not a JSON object"},
        BrokenCase{"{\"fighters\": []}", "file: 'fighters' must be a list of one or more"},
        BrokenCase{kNegative.c_str(), "fighter 1: 'price' must be a whole number from 0"},
        BrokenCase{kTextPrice.c_str(), "fighter 1: 'price' must be a whole number from 0"},
        BrokenCase{kFlat.c_str(), "fighter 1: 'height' must be a positive number"},
        BrokenCase{kNoOpponents.c_str(), "file: 'opponents' is missing"},
        BrokenCase{kNoHarm.c_str(), "fighter 1: 'damage' must be a whole number from 1"},
        BrokenCase{kBareMove.c_str(), "fighter 1: 'signature' must be a move and a damage"}));

TEST(FighterRosterTest, AMissingFileIsNamed) {
  eng::LogCapture log;
  EXPECT_EQ(FighterRoster::LoadFile("/nowhere/fighters.json"), nullptr);
  EXPECT_TRUE(log.Contains("fighters not found: /nowhere/fighters.json"));
}

struct LinksCase {
  const char* text;
  const char* says;
};

class BrokenLinksTest : public testing::TestWithParam<LinksCase> {};

TEST_P(BrokenLinksTest, IsRefusedWithTheFileAndTheFault) {
  const auto file = testing_support::TempPath("links.json");
  std::ofstream(file) << GetParam().text;
  eng::LogCapture log;
  EXPECT_EQ(game::GameLinks::LoadFile(file), nullptr);
  EXPECT_TRUE(log.Contains(file.string() + ": " + GetParam().says)) << log.lines().back().text;
  std::filesystem::remove(file);
}

// An empty value and an absent key must give the same message.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLinksTest,
    testing::Values(LinksCase{"\"x\"", "not a JSON object"},
                    LinksCase{R"({"storeDetailsPage": "a", "packageIdentifier": "",
                                  "makerPage": "c", "privacyPolicyText": "d"})",
                              "'packageIdentifier' must be a non-empty text"},
                    LinksCase{R"({"storeDetailsPage": "a", "packageIdentifier": "b",
                                  "makerPage": "c"})",
                              "'privacyPolicyText' must be a non-empty text"}));

}  // namespace
}  // namespace game_testing
