#include "game/match/RingReturn.h"

#include <gtest/gtest.h>

#include "game/match/ControllerFixture.h"
#include "game/match/MatchSceneFixture.h"

namespace {

// The player out of the ring and the way back, with a service whose video the
// test holds ready or not.
class RingReturnTest : public game_testing::MatchSceneFixture,
                       public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    MatchSceneFixture::SetUp();
    Load([this](eng::Scene& s) {
      player = s.CreateObject("Player");
      player->tag = "Player";
      eng::SceneObject* home = s.CreateObject("Home");
      home->transform().SetPosition({1.2f, 0.0f, 0.0f});
      ringReturn = s.CreateObject("GamePlayScript")->AddComponent<game::RingReturn>();
      ringReturn->returnPoint = home;
    });
    Step();
    game::RewardedAds::SetCurrent(&ads);
    player->transform().SetPosition({31.0f, -2.0f, 0.0f});
    ringReturn->PlayerFell(player.get());
  }
  void TearDown() override {
    game::RewardedAds::SetCurrent(nullptr);
    MatchSceneFixture::TearDown();
  }

  game_testing::FakeRewardedAds ads;
  eng::Ref<eng::SceneObject> player;
  game::RingReturn* ringReturn = nullptr;
};

// A ready video has to play out first; with none ready, taking the offer
// brings the player back at once rather than leaving them out for good.
TEST_P(RingReturnTest, TakingTheOfferBringsThePlayerBackOnceAVideoHasPlayedIfOneIsReady) {
  const bool ready = GetParam();
  ASSERT_FALSE(player->activeSelf()) << "out of play while out of the ring";
  ads.loaded = ready;
  ringReturn->WatchVideo();
  EXPECT_EQ(ads.shows, ready ? 1 : 0);
  EXPECT_EQ(player->activeSelf(), !ready);
  if (ready) ads.reward();
  EXPECT_TRUE(player->activeSelf());
  EXPECT_EQ(player->transform().position(), glm::vec3(1.2f, 0.0f, 0.0f));
  EXPECT_FALSE(ringReturn->fallen);
}

INSTANTIATE_TEST_SUITE_P(Video, RingReturnTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Ready" : "NotReady"; });

}  // namespace
