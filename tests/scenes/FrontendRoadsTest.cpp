#include <algorithm>
#include <set>
#include <string>

#include "FrontendRun.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTrace.h"

namespace frontendtest {
namespace {

using nlohmann::json;

std::set<std::string> Keys(const json& object) {
  std::set<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.insert(key);
  return keys;
}

const json kFirstRun = {{"xplevel", 500},          {"cash", 1000},      {"unlocklevel", 1},
                        {"steeringmode", "wheel"}, {"initialvalue", 1}, {"removeadds", 0}};

struct Road {
  const char* name;
  const char* script;
  int mode, levelNo, carNo;
  json saved;  // the whole file after the run
};

class FrontendRoadTest : public FrontendRun, public testing::WithParamInterface<Road> {};

// From the splash through the menus into the fight, as a player taps, on a
// first run: the saved file holds exactly what the menus wrote.
TEST_P(FrontendRoadTest, ReachesTheFightWithTheChoicesAndTheKeysOfTheRoad) {
  ASSERT_EQ(Run(Headless(GetParam().script)), 0);
  std::vector<json> dumps = Dumps();
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["scene"], "MainMenu");
  const json& end = dumps[1];
  EXPECT_EQ(end["scene"], "Game");
  EXPECT_EQ(end["GameConstants"]["mode"], GetParam().mode);
  EXPECT_EQ(end["GameConstants"]["levelNo"], GetParam().levelNo);
  EXPECT_EQ(end["GameConstants"]["carNo"], GetParam().carNo);
  EXPECT_GE(end["GameConstants"]["onevsoneobject"].get<int>(), 1);
  EXPECT_LE(end["GameConstants"]["onevsoneobject"].get<int>(), 3);
  EXPECT_EQ(SavedFile(), GetParam().saved);
  EXPECT_FALSE(log.Contains("no visible, pressable object"));
}

json With(json object, const char* key, int value) {
  object[key] = value;
  return object;
}

INSTANTIATE_TEST_SUITE_P(Roads, FrontendRoadTest,
                         testing::Values(Road{"Career",
                                              "at 2.6 dump-state\n"
                                              "at 3.0 tap PlayButton\n"
                                              "at 5.5 tap LevelButton1\n"
                                              "at 5.7 tap StartButton\n"
                                              "at 8.5 tap ShopPlayButton\n"
                                              "at 11.0 dump-state\n"
                                              "at 11.1 quit\n",
                                              0, 1, 1, With(kFirstRun, "car0", 1)},
                                         Road{"Practice",
                                              "at 2.6 dump-state\n"
                                              "at 3.0 tap PracticeButton\n"
                                              "at 5.5 tap ShopPlayButton\n"
                                              "at 8.0 dump-state\n"
                                              "at 8.1 quit\n",
                                              2, 4, 1, With(kFirstRun, "car0", 1)},
                                         Road{"OneVsOne",
                                              "at 2.6 dump-state\n"
                                              "at 3.0 tap OneVsOneButton\n"
                                              "at 5.2 tap FighterButton2\n"
                                              "at 5.4 tap FightButton\n"
                                              "at 8.0 dump-state\n"
                                              "at 8.1 quit\n",
                                              1, 4, 2, kFirstRun}),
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
