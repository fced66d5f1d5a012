#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class Gameplayscript;
class RewardCountUp;
class SoundManagerScript;

// The end of a match: the level-complete and level-failed screens, the cash
// reward, the rank title, the unlock of the next level, the rate-us prompt,
// the revive offer, and the buttons that leave the scene. The only place a
// fight changes saved progress.
class Gameoverscript : public eng::Component {
 public:
  static constexpr float kLoadDelay = 2.0f;
  static constexpr float kReviveFreezeDelay = 2.0f;
  static constexpr int kRateUsShown = 2;
  static constexpr int kRateUsDeclined = 1;
  static constexpr int kRateUsRated = 3;

  // Opens the game's store page; the front end's link is wired in at start-up.
  static inline std::function<void()> openStorePage;

  Gameoverscript();

  eng::Ref<Gameplayscript> gamePlayScript;
  eng::Ref<SoundManagerScript> soundManager_Script;
  eng::Ref<eng::SceneObject> loading_Image;
  eng::Ref<eng::SceneObject> gameOver_Dialog;
  eng::Ref<eng::SceneObject> gameOver_Dialog1;
  eng::Ref<eng::SceneObject> rateUs_Dialog;
  eng::Ref<eng::SceneObject> revive_Dialog;
  eng::Ref<eng::SceneObject> next_Button;
  eng::Ref<eng::SceneObject> next_Button1;
  eng::Ref<eng::SceneObject> restart_Button;
  eng::Ref<eng::SceneObject> restart_Button1;
  eng::Ref<eng::Text> missionReward_Text;
  eng::Ref<eng::Text> TotalMissionReward_Text;
  eng::Ref<eng::Text> missionReward_Text1;
  eng::Ref<eng::Text> TotalMissionReward_Text1;
  bool IsLoaded = false;
  int currentXP = 0;
  int currentCash = 0;
  std::vector<eng::Sprite> rankimages;  // one per career level: their number is the career's
  eng::Ref<eng::Image> GameCompleteRank;
  eng::Ref<eng::Text> Rank;
  eng::Ref<eng::SceneObject> helpbtn;
  // When set, the win's reward counts up on screen and the rate-us prompt
  // waits until it has landed; without it both show at once.
  eng::Ref<RewardCountUp> rewardCountUp;

  void LevelComplete();
  void LevelFailed();

  void NextButton_OnClick();
  void RestartButton_OnClick();
  void MainMenuButton_OnClick();
  void RateUs_Yes();
  void RateUs_No();
  void Revive_Yes();
  void Revive_No();
  void FailChecker();
  void GetMoreTime();

  eng::Routine TimeScaleDelay(int timeScale);

 private:
  void ShowRank(int row);
  void PayReward(eng::Text* rewardText, eng::Text* totalText);
  void OfferRateUs();
  // A tap on the result's buttons while the prompt waits for the count lands
  // the count and brings the prompt up instead: it is answered before leaving.
  bool HoldForPrompt();
  void UnlockNextLevel();
  void PlaceRestartForLastLevel();
  void LoadAfterDelay(std::string scene, bool resetTimeScale);
  eng::Routine LoadScene(std::string scene, bool resetTimeScale);

  bool promptWaiting_ = false;
};

}  // namespace game
