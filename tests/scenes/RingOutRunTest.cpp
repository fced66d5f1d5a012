#include <fmt/format.h>

#include <string>
#include <vector>

#include "FrontendRun.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/ScriptCommandTable.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemyWaveSystem.h"
#include "game/state/GameConstants.h"
#include "game/state/LevelConstants.h"

namespace frontendtest {
namespace {

using nlohmann::json;

// Deep in the pit past the floor's edge, where the kill boxes wait.
constexpr glm::vec3 kInTheKillBox{31.0f, -2.4f, 0.0f};

// What the scene shows at one moment of a ring-out.
struct Look {
  bool playerIn = false;
  bool card = false;
  std::string countdown;
  float playerX = 0.0f;
};

// A player out of the ring in the real "Game" scene, knocked over the edge
// as a fall would ("drop"); "look" notes what the scene shows; "win" is what
// beating the last wave starts.
class RingOutRun : public FrontendRun {
 protected:
  void SetUp() override {
    FrontendRun::SetUp();
    ForgetLastMatch();
    auto& table = eng::ScriptCommandTable::Game();
    const auto noArgs = [](const std::vector<std::string>&) { return std::string(); };
    table.Register("drop", noArgs, [](const eng::ScriptCommand&, eng::ScriptRunner&) {
      eng::SceneObject* player = eng::SceneObject::FindWithTag("Player");
      player->GetComponent<eng::Rigidbody>()->SetPosition(kInTheKillBox);
    });
    table.Register("look", noArgs, [this](const eng::ScriptCommand&, eng::ScriptRunner&) {
      Look look;
      eng::SceneObject* player = eng::SceneObject::FindWithTag("Player");
      look.playerIn = player != nullptr;
      if (player) look.playerX = player->transform().position().x;
      eng::SceneObject* card = eng::SceneObject::Find("SponsorCard");
      look.card = card && card->activeInHierarchy();
      eng::SceneObject* timer = eng::SceneObject::Find("Timer");
      look.countdown = timer ? timer->GetComponent<eng::Text>()->text : "";
      looks.push_back(look);
    });
    table.Register("win", noArgs, [](const eng::ScriptCommand&, eng::ScriptRunner&) {
      auto* waves = eng::FindObjectOfType<game::EnemyWaveSystem>();
      waves->DisableAllEnemies();
      waves->StartRoutine("LevelComplete", waves->LevelComplete());
    });
  }
  void TearDown() override {
    for (const char* verb : {"drop", "look", "win"})
      eng::ScriptCommandTable::Game().Unregister(verb);
    ForgetLastMatch();
    FrontendRun::TearDown();
  }

  std::vector<Look> looks;
};

bool Listed(const json& list, const char* name) {
  for (const auto& item : list) {
    if (item == name) return true;
  }
  return false;
}

struct RingOutCase {
  const char* label;
  int mode;
  double dropAt;       // after the objective, or after the one-versus-one intro
  const char* answer;  // the offer's button pressed; none where no offer opens
};

class RingOutOffer : public RingOutRun, public ::testing::WithParamInterface<RingOutCase> {};

// Career: the fall opens the offer, which stops the match (and two seconds
// later the game); yes plays the sponsor card and puts the player back at
// the spawn point with the match running and a fresh count, through to a
// win; no fails the level. One-versus-one makes no offer: the fall loses
// the match at once. Either failure pays nothing and leaves the level.
TEST_P(RingOutOffer, AFallOutOfTheRingOffersAWayBackWhereTheModeHasOne) {
  const RingOutCase& c = GetParam();
  const bool offer = c.answer != nullptr;
  const bool back = offer && std::string(c.answer) == "ReviveYesButton";
  Preset({{"cash", 1000}, {"unlocklevel", 1}, {"rateus", 3}});
  game::GameConstants::mode = c.mode;
  game::GameConstants::levelNo = 1;
  const double t = c.dropAt;
  // Thrown out mid-blow: the blow never gets to its end.
  std::string script =
      fmt::format("at 0.2 dismiss-objective\nat {} press PUNCH\nat {} drop\nat {} dump-state\n",
                  t - 0.05, t, t + 0.5);
  if (offer) {
    script += fmt::format("at {} dump-state\nat {} tap {}\nat {} look\nat {} dump-state\n", t + 3,
                          t + 3.2, c.answer, t + 4.5, t + 4.6);
  }
  if (back) {
    script += fmt::format("at {} look\nat {} stick -1 0 for 0.6\nat {} look\nat {} dump-state\n",
                          t + 8.4, t + 8.5, t + 9.3, t + 9.4);
    script += fmt::format("at {} win\nat {} dump-state\n", t + 9.5, t + 16.5);
  }
  script += fmt::format("at {} quit\n", t + 17);
  eng::HostOptions o = Headless(script);
  o.firstScene = "Game";
  ASSERT_EQ(Run(o), 0);
  std::vector<json> d = Dumps();
  ASSERT_EQ(d.size(), offer ? (back ? 5u : 3u) : 1u);

  const json& fell = d[0];
  EXPECT_EQ(Listed(fell["buttons"], "ReviveYesButton"), offer) << fell["buttons"];
  EXPECT_EQ(fell["GameConstants"]["isGameOver"], !offer);
  EXPECT_EQ(fell["timeScale"], 1);
  if (offer) {
    EXPECT_EQ(fell["GameConstants"]["isGameStarted"], false) << "the match waits";
    EXPECT_EQ(fell["buttons"], json::array({"ReviveYesButton", "ReviveNoButton"}));
    EXPECT_EQ(d[1]["timeScale"], 0) << "frozen two seconds into the offer";
    EXPECT_EQ(d[1]["buttons"], fell["buttons"]);
  }
  if (back) {
    ASSERT_EQ(looks.size(), 3u);
    EXPECT_TRUE(looks[0].card);
    EXPECT_FALSE(looks[0].playerIn);
    EXPECT_EQ(d[2]["timeScale"], 0) << "the game stands behind the card";
    EXPECT_FALSE(looks[1].card);
    EXPECT_TRUE(looks[1].playerIn);
    EXPECT_NEAR(looks[1].playerX, 1.2f, 0.3f) << "back at the spawn point";
    EXPECT_EQ(looks[1].countdown, "0:30");
    EXPECT_GT(looks[2].playerX, looks[1].playerX + 0.3f) << "the controls move the player again";
    EXPECT_EQ(d[3]["timeScale"], 1);
    EXPECT_EQ(d[3]["GameConstants"]["isGameStarted"], true);
    EXPECT_FALSE(Listed(d[3]["buttons"], "ReviveYesButton"));
    EXPECT_TRUE(Listed(d[3]["buttons"], "PunchButton")) << d[3]["buttons"];
  }

  const json& result = d.back();
  const int reward = game::LevelConstants::levelReward[0];
  EXPECT_EQ(result["screens"], json::array({back ? "LevelComplete" : "GameOver"}));
  EXPECT_EQ(result["buttons"], back ? json::array({"NextButton", "RestartButton", "MenuButton"})
                                    : json::array({"RetryButton", "FailedMenuButton"}));
  EXPECT_EQ(result["GameConstants"]["isGameOver"], true);
  EXPECT_EQ(result["timeScale"], 1);
  EXPECT_EQ(result["GameConstants"]["levelNo"], back ? 2 : 1);
  EXPECT_EQ(SavedFile()["cash"], back ? 1000 + reward : 1000);
  EXPECT_EQ(SavedFile()["unlocklevel"], back ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, RingOutOffer,
                         ::testing::Values(RingOutCase{"CareerTaken", 0, 1.0, "ReviveYesButton"},
                                           RingOutCase{"CareerDeclined", 0, 1.0, "ReviveNoButton"},
                                           RingOutCase{"VersusNoOffer", 1, 30.0, nullptr}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace frontendtest
