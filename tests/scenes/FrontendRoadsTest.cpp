#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FrontendRun.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTrace.h"
#include "game/state/LevelConstants.h"

namespace frontendtest {
namespace {

using nlohmann::json;

std::set<std::string> Keys(const json& object) {
  std::set<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.insert(key);
  return keys;
}

// Every key of `part` holds the same in `whole`; objects are compared key by
// key, anything else whole.
testing::AssertionResult Shows(const json& whole, const json& part, const std::string& at = "") {
  if (!part.is_object()) {
    if (whole == part) return testing::AssertionSuccess();
    return testing::AssertionFailure() << at << " is " << whole << ", expected " << part;
  }
  for (const auto& [key, value] : part.items()) {
    if (!whole.is_object() || !whole.contains(key)) {
      return testing::AssertionFailure() << at << "/" << key << " is missing";
    }
    if (auto r = Shows(whole[key], value, at + "/" + key); !r) return r;
  }
  return testing::AssertionSuccess();
}

bool Has(const json& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

json With(json object, const json& more) {
  for (const auto& [key, value] : more.items()) object[key] = value;
  return object;
}

std::string Objective(int levelNo) {
  return game::LevelConstants::levelObjective[static_cast<std::size_t>(levelNo - 1)];
}

const json kFirstRun = {{"xplevel", 500},          {"cash", 1000},      {"unlocklevel", 1},
                        {"steeringmode", "wheel"}, {"initialvalue", 1}, {"removeadds", 0}};

// The fights start at 11 s, when the objective is dismissed; level 3, the
// longest the roads fight, is won in about 23 s. The result screen comes two
// seconds and a slow motion after the last blow.
constexpr double kFightStart = 11.0;
constexpr double kFightEnd = 58.0;
constexpr double kResults = 62.0;

// Script lines at times counted from the result screen.
std::string AfterResults(std::initializer_list<std::pair<double, const char*>> lines) {
  std::string text;
  for (const auto& [offset, line] : lines)
    text += fmt::format("at {:.2f} {}\n", kResults + offset, line);
  return text;
}

struct Road {
  const char* name;
  json preset;  // the saved file before the run; null for a first run
  std::string script;
  std::vector<json> stops;  // what each dump-state line shows, in part
  json saved;               // the whole file after the run
  std::vector<std::string> logged = {};
  std::vector<std::string> fighters = {};  // the spawn point's choice at each "note-fighter"
  std::function<void(const std::vector<json>&)> also = nullptr;
};

std::ostream& operator<<(std::ostream& os, const Road& road) {
  return os << road.name;
}

class FrontendRoadTest : public FrontendRun, public testing::WithParamInterface<Road> {};

// From the splash through the menus, as a player taps, into the fight and on:
// each stop shows the choices of the road, and the saved file holds exactly
// what the menus and the result screens wrote.
TEST_P(FrontendRoadTest, EachStopShowsTheRoadAndTheFileHoldsItsKeys) {
  const Road& road = GetParam();
  if (!road.preset.is_null()) Preset(road.preset);
  ASSERT_EQ(Run(Headless(road.script)), 0);
  std::vector<json> dumps = Dumps();
  ASSERT_EQ(dumps.size(), road.stops.size());
  for (std::size_t i = 0; i < dumps.size(); ++i) {
    EXPECT_TRUE(Shows(dumps[i], road.stops[i], "stop " + std::to_string(i + 1)));
    const int opponent = dumps[i]["GameConstants"]["onevsoneobject"].get<int>();
    EXPECT_TRUE(opponent >= 1 && opponent <= 3) << "stop " << i + 1 << ": " << opponent;
  }
  EXPECT_EQ(SavedFile(), road.saved);
  for (const std::string& line : road.logged) EXPECT_TRUE(log.Contains(line)) << line;
  EXPECT_EQ(fighters, road.fighters);
  EXPECT_FALSE(log.Contains("no visible, pressable object"));
  EXPECT_FALSE(log.Contains("no visible button raises it"));
  if (road.also) road.also(dumps);
}

const char* const kToLevelOne =
    "at 3.0 tap PlayButton\n"
    "at 5.5 tap LevelButton1\n"
    "at 5.7 tap StartButton\n"
    "at 8.5 tap ShopPlayButton\n";

const char* const kToPractice =
    "at 3.0 tap PracticeButton\n"
    "at 5.5 tap ShopPlayButton\n";

const std::string kFight = fmt::format("at {} tap ObjectiveOkButton\n", kFightStart) +
                           FightScript(kFightStart + 0.2, kFightEnd);

// One-versus-one goes on with the pair that the pick panel showed.
void TheFightHasThePickedPair(const std::vector<json>& dumps) {
  const json& picked = dumps[1]["GameConstants"];
  const json& fight = dumps[2]["GameConstants"];
  EXPECT_EQ(fight["carNo"], picked["carNo"]);
  EXPECT_EQ(fight["onevsoneobject"], picked["onevsoneobject"]);
}

// A fight that ends on the level-complete screen with the next button up.
const json kLevelWon = {{"scene", "Game"},
                        {"screens", json::array({"LevelComplete"})},
                        {"GameConstants", {{"isGameOver", true}, {"levelComplete", true}}}};

const Road kRoads[] = {
    {"Career",
     nullptr,
     std::string("at 2.6 dump-state\n") + kToLevelOne +
         "at 11.0 dump-state\nat 11.05 note-fighter\nat 11.1 quit\n",
     {{{"scene", "MainMenu"}},
      {{"scene", "Game"}, {"GameConstants", {{"mode", 0}, {"levelNo", 1}, {"carNo", 1}}}}},
     With(kFirstRun, {{"car0", 1}}),
     {},
     {"PlayerFighter1"}},
    // START with no level tapped on a fresh install plays the framed level 1,
    // not the locked level 4 that levelNo starts the program at.
    {"FreshInstallStartPlaysTheFramedLevelOne",
     nullptr,
     "at 3.0 tap PlayButton\n"
     "at 5.5 tap StartButton\n"
     "at 8.5 tap ShopPlayButton\n"
     "at 11.0 dump-state\nat 11.1 quit\n",
     {{{"scene", "Game"}, {"GameConstants", {{"mode", 0}, {"levelNo", 1}, {"carNo", 1}}}}},
     With(kFirstRun, {{"car0", 1}}),
     {"objective:" + Objective(1)}},
    {"Practice",
     nullptr,
     std::string("at 2.6 dump-state\n") + kToPractice +
         "at 8.0 dump-state\nat 8.05 note-fighter\nat 8.1 quit\n",
     {{{"scene", "MainMenu"}},
      {{"scene", "Game"}, {"GameConstants", {{"mode", 2}, {"levelNo", 4}, {"carNo", 1}}}}},
     With(kFirstRun, {{"car0", 1}}),
     {},
     {"PlayerFighter1"}},
    {"OneVsOne",
     nullptr,
     "at 2.6 dump-state\n"
     "at 3.0 tap OneVsOneButton\n"
     "at 5.2 tap FighterButton2\n"
     "at 5.3 dump-state\n"
     "at 5.4 tap FightButton\n"
     "at 8.0 dump-state\n"
     "at 8.05 note-fighter\n"
     "at 8.1 quit\n",
     {{{"scene", "MainMenu"}},
      {{"scene", "MainMenu"}, {"GameConstants", {{"mode", 1}, {"carNo", 2}}}},
      {{"scene", "Game"}, {"GameConstants", {{"mode", 1}, {"levelNo", 4}, {"carNo", 2}}}}},
     kFirstRun,
     {},
     {"PlayerFighter2"},
     TheFightHasThePickedPair},
    // Level 1 won on a first run pays 500 and unlocks level 2; the rate-us
    // prompt comes first, and "later" stores 1. Next starts level 2 at once
    // with the same fighter and its own objective.
    {"CareerWonLevelLeadsToTheNext",
     nullptr,
     kToLevelOne + kFight +
         AfterResults({{0, "dump-state"},
                       {0.2, "tap RateLaterButton"},
                       {0.4, "dump-state"},
                       {0.6, "tap NextButton"},
                       {3.4, "dump-state"},
                       {3.45, "note-fighter"},
                       {3.5, "quit"}}),
     {With(kLevelWon, {{"buttons", json::array({"RateUsButton", "RateLaterButton"})},
                       {"GameConstants",
                        {{"mode", 0},
                         {"levelNo", 2},
                         {"carNo", 1},
                         {"isGameOver", true},
                         {"levelComplete", true}}},
                       {"prefs", {{"cash", 1500}, {"unlocklevel", 2}}}}),
      With(kLevelWon, {{"buttons", json::array({"NextButton", "RestartButton", "MenuButton"})},
                       {"prefs", {{"rateus", 1}}}}),
      {{"scene", "Game"},
       {"buttons", json::array({"ObjectiveOkButton"})},
       {"GameConstants",
        {{"mode", 0},
         {"levelNo", 2},
         {"carNo", 1},
         {"isGameOver", false},
         {"levelComplete", false}}}}},
     With(kFirstRun, {{"car0", 1}, {"cash", 1500}, {"unlocklevel", 2}, {"rateus", 1}}),
     {"objective:" + Objective(1), "objective:" + Objective(2)},
     {"PlayerFighter1"}},
    // Leaving a practice fight for the menu forgets the level and the fighter.
    {"PracticePausedToTheMainMenu",
     nullptr,
     std::string(kToPractice) + "at 8.3 dismiss-objective\n"
                                "at 8.6 press PUNCH\n"
                                "at 9.0 tap PauseButton\n"
                                "at 9.2 dump-state\n"
                                "at 9.3 tap PauseMenuButton\n"
                                "at 12.5 dump-state\n"
                                "at 12.6 quit\n",
     {{{"scene", "Game"},
       {"buttons", json::array({"ResumeButton", "PauseRestartButton", "PauseMenuButton"})},
       {"GameConstants", {{"mode", 2}, {"isGamePause", true}}}},
      {{"scene", "MainMenu"},
       {"timeScale", 1.0},
       {"GameConstants",
        {{"mode", 2},
         {"levelNo", 0},
         {"carNo", 1},
         {"isGamePause", false},
         {"goingToLevelSelection", false}}}}},
     With(kFirstRun, {{"car0", 1}}),
     {},
     {},
     [](const std::vector<json>& dumps) {
       EXPECT_TRUE(Has(dumps[1]["buttons"], "PlayButton")) << "the menu opens on its own panel";
     }},
    // Two levels won before, the game rated: the third pays exactly the
    // second fighter's price, and the prompt stays away.
    {"TheShopSellsWithCashWonInALevel",
     With(kFirstRun, {{"cash", 2500}, {"unlocklevel", 3}, {"car0", 1}, {"rateus", 3}}),
     "at 3.0 tap PlayButton\n"
     "at 5.5 tap LevelButton3\n"
     "at 5.7 tap StartButton\n"
     "at 8.5 tap ShopPlayButton\n" +
         kFight +
         AfterResults({{0, "dump-state"},
                       {0.2, "tap MenuButton"},
                       {3, "tap PlayButton"},
                       {5.5, "tap LevelNextArrow"},
                       {6.1, "tap LevelButton4"},
                       {6.3, "tap StartButton"},
                       {8.5, "tap NextArrow"},
                       {8.6, "tap BuyButton"},
                       {8.7, "tap BuyYesButton"},
                       {8.8, "dump-state"},
                       {8.9, "tap ShopPlayButton"},
                       {11.5, "dump-state"},
                       {11.55, "note-fighter"},
                       {11.6, "quit"}}),
     {With(kLevelWon, {{"prefs", {{"cash", 4000}, {"unlocklevel", 4}, {"rateus", 4}}}}),
      {{"scene", "CarSelection"},
       {"GameConstants", {{"levelNo", 4}, {"carNo", 2}}},
       {"prefs", {{"cash", 0}, {"car1", 1}}}},
      {{"scene", "Game"}, {"GameConstants", {{"mode", 0}, {"levelNo", 4}, {"carNo", 2}}}}},
     With(kFirstRun, {{"cash", 0}, {"unlocklevel", 4}, {"car0", 1}, {"car1", 1}, {"rateus", 4}}),
     {},
     {"PlayerFighter2"}},
};

INSTANTIATE_TEST_SUITE_P(Roads, FrontendRoadTest, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<Road>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(FrontendRun, TheShopSpendsEarnedCashAndTheMenuComesBack) {
  // Three levels won: 1000 to start, 500 + 1000 + 1500 earned.
  const json earned = {
      {"xplevel", 500},    {"cash", 4000},    {"unlocklevel", 4}, {"steeringmode", "wheel"},
      {"initialvalue", 1}, {"removeadds", 0}, {"car0", 1}};
  Preset(earned);
  ASSERT_EQ(Run(Headless("at 3.0 tap PracticeButton\n"
                         "at 5.5 tap NextArrow\n"
                         "at 5.6 tap BuyButton\n"
                         "at 5.7 tap BuyYesButton\n"
                         "at 5.8 dump-state\n"
                         "at 5.9 tap BackButton\n"
                         "at 8.5 dump-state\n"
                         "at 8.6 quit\n")),
            0);
  std::vector<json> dumps = Dumps();
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["scene"], "CarSelection");
  EXPECT_EQ(dumps[0]["GameConstants"]["carNo"], 2);
  EXPECT_EQ(dumps[0]["prefs"]["cash"], 0);
  const json& buttons = dumps[0]["buttons"];
  EXPECT_NE(std::find(buttons.begin(), buttons.end(), "ShopPlayButton"), buttons.end());
  EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "BuyButton"), buttons.end());
  EXPECT_EQ(dumps[1]["scene"], "MainMenu");
  json saved = earned;
  saved["cash"] = 0;
  saved["car1"] = 1;
  EXPECT_EQ(SavedFile(), saved);
  EXPECT_EQ(Keys(SavedFile()).size(), 8u);
  EXPECT_FALSE(log.Contains("no visible, pressable object"));
}

TEST_F(FrontendRun, TheSplashShowsItsCardAndSoundThenTheMenu) {
  eng::HostOptions o = Headless("at 2.4 dump-state\nat 2.6 dump-state\nat 2.7 quit\n");
  ASSERT_EQ(Run(o), 0);
  std::vector<json> dumps = Dumps();
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["scene"], "Splash");
  EXPECT_EQ(dumps[1]["scene"], "MainMenu");
  std::vector<std::string> heard;
  for (const auto& e : host->audio()->trace()->Of("Splash")) {
    if (e.kind == eng::AudioEventKind::Play) heard.push_back(e.clip);
  }
  EXPECT_EQ(heard, std::vector<std::string>{"RingBell"});
}

}  // namespace
}  // namespace frontendtest
