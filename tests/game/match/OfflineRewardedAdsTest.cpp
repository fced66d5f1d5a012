/*
 * Drives the offline rewarded video service through its cycle: warm up until a video is loaded,
 * show a card with a countdown, grant the reward, let the game run again and warm up anew. SetUp
 * has SponsorCard build the service on a canvas and points it at a RewardRecorder, which notes how
 * often and at what time scale the reward arrives. A video can be shown only once loaded, so a
 * test that wants the card first steps past warmUpSeconds.
 */
#include "game/match/OfflineRewardedAds.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/SponsorCard.h"
#include "game/match/MatchSceneFixture.h"

namespace {

using game::OfflineRewardedAds;
using game::RewardedAds;

// Stands in for the match controller's reward handler.
class RewardRecorder : public eng::Component {
 public:
  // The service knows its receiver only as a scene object, so the handler is made reachable by
  // name.
  RewardRecorder() { Expose("GiveReward", &RewardRecorder::GiveReward); }
  int rewards = 0;
  // No test sets a negative scale, so -1 means that no reward has come yet.
  float timeScaleAtReward = -1.0f;

 private:
  void GiveReward() {
    ++rewards;
    // Read inside the handler because the service puts the scale back to 1 right after it; a
    // reading taken after the step could not show the order.
    timeScaleAtReward = eng::Time::timeScale;
  }
};

class OfflineRewardedAdsTest : public game_testing::MatchSceneFixture {
 protected:
  void SetUp() override {
    MatchSceneFixture::SetUp();
    Load([this](eng::Scene& s) {
      eng::SceneObject* canvas = s.CreateObject("UI");
      canvas->AddComponent<eng::RectTransform>();
      canvas->AddComponent<eng::Canvas>();
      ads = game::SponsorCard::Build(*canvas);
      receiver = s.CreateObject("GamePlayScript")->AddComponent<RewardRecorder>();
      ads->rewardReceiver = receiver->gameObject();
    });
    Step();
  }
  void TearDown() override {
    // The current service is held in a static, so it is cleared before the scene that owns the
    // service is torn down.
    RewardedAds::SetCurrent(nullptr);
    MatchSceneFixture::TearDown();
  }
  bool cardShown() { return ads->sponsorCard->activeInHierarchy(); }
  std::string countdown() { return ads->countdownText->text; }

  OfflineRewardedAds* ads = nullptr;
  RewardRecorder* receiver = nullptr;
};

TEST_F(OfflineRewardedAdsTest, IsTheCurrentServiceWhileEnabled) {
  EXPECT_EQ(RewardedAds::Current(), ads);
  ads->gameObject()->SetActive(false);
  EXPECT_EQ(RewardedAds::Current(), nullptr);
}

TEST_F(OfflineRewardedAdsTest, VideoLoadsAfterTheWarmUpEvenWhileTheGameStands) {
  EXPECT_FALSE(ads->IsRewardedVideoLoaded());
  EXPECT_FALSE(cardShown());
  eng::Time::timeScale = 0.0f;
  // Stops a tenth of a second short of the warm-up, and the next step ends a tenth past it. Both
  // pass at time scale 0, so the warm-up must run on real time.
  StepSeconds(ads->warmUpSeconds - 0.1);
  EXPECT_FALSE(ads->IsRewardedVideoLoaded());
  StepSeconds(0.2);
  EXPECT_TRUE(ads->IsRewardedVideoLoaded());
}

TEST_F(OfflineRewardedAdsTest, ShowCoversTheScreenFiveRealSecondsThenRewards) {
  StepSeconds(ads->warmUpSeconds + 0.1);
  eng::Time::timeScale = 0.0f;  // the offer froze the fight
  ads->ShowRewardedVideo();
  EXPECT_TRUE(cardShown());
  // Showing uses up the loaded video at once, not when the card closes.
  EXPECT_FALSE(ads->IsRewardedVideoLoaded());
  EXPECT_EQ(countdown(), "5");
  std::vector<std::string> seen{countdown()};
  // The readings fall at 0, 1, 2, 3 and 4 seconds, which gives 5, 4, 3, 2 and 1.
  for (int i = 0; i < 4; ++i) {
    StepSeconds(1.0);
    seen.push_back(countdown());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  // This makes 4.9 seconds since the card appeared, so it still covers the screen; the 0.2 below
  // brings it to 5.1 and the reward.
  StepSeconds(0.9);
  EXPECT_EQ(receiver->rewards, 0);
  EXPECT_TRUE(cardShown());
  EXPECT_EQ(eng::Time::timeScale, 0.0f);
  StepSeconds(0.2);
  EXPECT_EQ(receiver->rewards, 1);
  EXPECT_EQ(receiver->timeScaleAtReward, 0.0f) << "the reward comes before the game resumes";
  EXPECT_EQ(eng::Time::timeScale, 1.0f);
  EXPECT_FALSE(cardShown());
  EXPECT_FALSE(ads->IsRewardedVideoLoaded()) << "the next video warms up again";
  StepSeconds(ads->warmUpSeconds + 0.1);
  EXPECT_TRUE(ads->IsRewardedVideoLoaded());
  // Twice the length of a card with no new show, so a reward repeated by the freshly loaded video
  // would be counted.
  StepSeconds(10.0);
  EXPECT_EQ(receiver->rewards, 1);
}

TEST_F(OfflineRewardedAdsTest, ShowBeforeAVideoIsLoadedDoesNothing) {
  ads->ShowRewardedVideo();
  EXPECT_FALSE(cardShown());
  EXPECT_EQ(eng::Time::timeScale, 1.0f);
  // Longer than the five-second card, so a reward that was merely delayed would have arrived.
  StepSeconds(6.0);
  EXPECT_EQ(receiver->rewards, 0);
  EXPECT_TRUE(log.Contains("no rewarded video is loaded"));
}

TEST_F(OfflineRewardedAdsTest, ServiceSwitchedOffMidCardGrantsNothingAndUnfreezes) {
  StepSeconds(ads->warmUpSeconds + 0.1);
  ads->ShowRewardedVideo();
  StepSeconds(2.0);
  ads->gameObject()->SetActive(false);
  EXPECT_EQ(eng::Time::timeScale, 1.0f);
  // Three seconds of the card were left, so these five would reach its end if the countdown still
  // ran.
  StepSeconds(5.0);
  EXPECT_EQ(receiver->rewards, 0);
}

// An offer with a reward of its own gets it in place of the scene's receiver,
// once; the next plain video rewards the receiver again.
TEST_F(OfflineRewardedAdsTest, AnOffersOwnRewardReplacesTheScenesForThatVideoOnly) {
  StepSeconds(ads->warmUpSeconds + 0.1);
  int own = 0;
  ads->ShowRewardedVideoFor([&own] { ++own; });
  StepSeconds(ads->showSeconds + 0.1);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(receiver->rewards, 0);
  // The first show used up its video, so the second has to wait for another warm-up.
  StepSeconds(ads->warmUpSeconds + 0.1);
  ads->ShowRewardedVideo();
  StepSeconds(ads->showSeconds + 0.1);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(receiver->rewards, 1);
}

}  // namespace
