#include "SceneRun.h"

namespace scenetest {
namespace {

using nlohmann::json;

// A player's first minutes in the training arena, through the on-screen
// controls: walk up to the dummy, punch through the three-step chain, block
// its next blow, take the one after, and get knocked down by its heavy blow
// and stand up again.
constexpr const char* kSession =
    "at 1.0 stick 1 0 for 0.45\n"
    "at 1.6 dump-state\n"
    "at 1.7 press PUNCH\n"
    "at 1.8 press PUNCH\n"
    "at 2.0 dump-state\n"
    "at 2.1 press PUNCH\n"
    "at 2.25 dump-state\n"
    "at 2.75 dump-state\n"
    "at 5.2 stick 1 0 for 0.25\n"
    "at 7.2 hold DEFEND for 1.0\n"
    "at 8.0 dump-state\n"
    "at 11.3 dump-state\n"
    "at 14.8 dump-state\n"
    "at 16.5 dump-state\n"
    "at 17.25 dump-state\n"
    "at 17.3 quit\n";

struct Seen {
  double at;
  const char* player;  // state
  int playerHp;
  const char* dummy;
  int dummyHp;
};

TEST_F(SceneRun, TrainingSessionWalksPunchesThroughTheChainBlocksAndGetsUp) {
  ASSERT_EQ(Run(Training(kSession)), 0);
  const Seen expected[] = {
      {1.6, "IDLE", 100, "IDLE", 100},        // walked up, stick released
      {2.0, "PUNCH", 100, "HIT", 96},         // the jab landed, the cross is queued
      {2.25, "PUNCH", 100, "HIT", 90},        // the cross landed, still punching
      {2.75, "PUNCH", 100, "KNOCKDOWN", 80},  // the uppercut ends the chain
      {8.0, "DEFEND", 100, "ATTACK", 80},     // its blow met the block
      {11.3, "HIT", 94, "ATTACK", 80},        // the next one got through
      {14.8, "KNOCKDOWN", 86, "ATTACK", 80},  // the heavy one knocks down
      {16.5, "STANDUP", 86, "IDLE", 80},     {17.25, "IDLE", 86, "IDLE", 80},
  };
  std::vector<json> dumps = Dumps();
  ASSERT_EQ(dumps.size(), std::size(expected));
  for (std::size_t i = 0; i < dumps.size(); ++i) {
    const Seen& e = expected[i];
    EXPECT_DOUBLE_EQ(dumps[i]["time"].get<double>(), e.at);
    json player = Unit(dumps[i], "Player");
    json dummy = Unit(dumps[i], "SparringDummy");
    EXPECT_EQ(player["state"], e.player) << "at " << e.at;
    EXPECT_EQ(player["hp"], e.playerHp) << "at " << e.at;
    EXPECT_EQ(dummy["state"], e.dummy) << "at " << e.at;
    EXPECT_EQ(dummy["hp"], e.dummyHp) << "at " << e.at;
    EXPECT_EQ(player["facing"], "Right") << "at " << e.at << ": toward the dummy";
  }
  // Walking right is toward world -X, where the dummy stands.
  EXPECT_LT(Unit(dumps[0], "Player")["position"][0].get<float>(), 0.0f);
  // Thrown up and away from the dummy, toward +X.
  json flying = Unit(dumps[6], "Player");
  EXPECT_GT(flying["position"][1].get<float>(), 0.3f);
  EXPECT_GT(flying["position"][0].get<float>(),
            Unit(dumps[5], "Player")["position"][0].get<float>());
  // Three of the dummy's blows reached the player: blocked, taken, knocked down.
  EXPECT_EQ(log.Count("In Hit damage : SparringDummy"), 3);
}

}  // namespace
}  // namespace scenetest
