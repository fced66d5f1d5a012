#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace eng {
class ScreenFade;
}

namespace game {

class CheatPartner;
class Countdown;
struct CutsceneMove;
class EnemyCheatPartner;
class Gameoverscript;
class PlayerSpawnPoint;
class SoundManagerScript;

// The controller of the game scene, on the object "GamePlayScript": sets the
// HUD up for the mode, owns the objective, pause and rewarded-video dialogs,
// watches health for the tag partners of one-versus-one, runs its intro, and
// ends the match through the two routines that hand over to the result
// screens.
//
// Scene events wired to the handlers no code calls:
//  - GiveReward: the rewarded-video service, once the video offered by the
//    rewarded-video dialog has played to its end, never for a skipped one.
//  - DisableGO: none; each dialog of the scene is put away by its own handler.
//  - Gameoverscript.FailChecker: the player falling out of the ring into a
//    kill box, through RingReturn. The career has the revive offer; in
//    one-versus-one there is none and the fall loses the match; practice
//    restarts instead.
//  - Gameoverscript.GetMoreTime, then Countdown.GiveRewardedTime: RingReturn,
//    once the video that the revive offer's yes plays is over and the player
//    is back in the ring; the match runs again and the countdown to the next
//    entrance starts over from 30.
class Gameplayscript : public eng::Component {
 public:
  static constexpr float kBannerDelay = 2.0f;
  static constexpr const char* kBannerClip = "FightButtonAnimation2";
  static constexpr float kRestartDelay = 1.0f;
  static constexpr float kMainMenuDelay = 2.0f;
  static constexpr int kOfferHp = 25;
  static constexpr int kRewardHp = 70;
  static constexpr int kFirstThreshold = 80;
  static constexpr int kPlayerThresholdStep = 20;
  static constexpr int kEnemyThresholdStep = 30;
  static constexpr float kPartnerDelay = 5.0f;
  static constexpr float kIntroDelay = 5.0f;

  Gameplayscript();

  bool temporaryEditorValue = false;
  int levelNo = 1;
  int carNumber = 1;
  eng::Ref<eng::SceneObject> timeDialogue;
  eng::Ref<eng::SceneObject> remainigPlayersDialogue;
  eng::Ref<Gameoverscript> gameOverScript;
  std::vector<eng::Ref<eng::SceneObject>> playerPotraits;  // element 0 is fighter 1
  eng::Ref<eng::SceneObject> objective_UI;
  eng::Ref<eng::Text> objective_Text;
  eng::Ref<eng::Text> pause_Text;
  eng::Ref<SoundManagerScript> soundManager_Script;
  eng::Ref<eng::SceneObject> pauseDialog_UI;
  eng::Ref<eng::SceneObject> UserCanvas;
  eng::Ref<eng::SceneObject> pausebtn;
  std::vector<eng::Ref<eng::SceneObject>> levelsobjective;  // element 0 is level 1
  eng::Ref<eng::SceneObject> fight;
  eng::Ref<eng::Animation> sidebar;
  eng::Ref<eng::SceneObject> loadingimages;
  std::vector<eng::Sprite> rankimages;
  eng::Ref<Countdown> timer;
  bool timecheck = false;
  eng::Ref<eng::Text> TimerText;
  eng::Ref<eng::SceneObject> RewardedvideoDialogue;
  static inline bool isloaded = false;
  bool videoUpdateCheck = true;
  eng::Ref<PlayerSpawnPoint> currentplayer;
  eng::Ref<eng::SceneObject> ui;
  eng::Ref<eng::SceneObject> fader;
  eng::Ref<eng::SceneObject> gameCamera;
  eng::Ref<eng::SceneObject> OneVSOne;
  eng::Ref<eng::SceneObject> helpButton;
  int powerPlayerChecker = kFirstThreshold;
  int powerEnemyChecker = kFirstThreshold;
  eng::Ref<eng::SceneObject> enemyCheatPartner;
  std::vector<eng::Ref<eng::SceneObject>> enemy1VS1Players;  // element 0 is opponent 1
  eng::Ref<EnemyCheatPartner> enemyCheatScript;
  std::vector<eng::Ref<eng::SceneObject>> oneVSoneObjects;
  eng::Ref<eng::SceneObject> enemyWaveSysytem;
  eng::Ref<eng::SceneObject> boxingBag;
  eng::Ref<eng::SceneObject> practiceModeObject;
  eng::Ref<eng::SceneObject> cutSceneObject;
  eng::Ref<eng::SceneObject> cutsceneCamera;
  std::vector<eng::Ref<eng::SceneObject>> cutsceneEnemyArray;
  eng::Ref<eng::Animator> enemyAnimator;
  std::vector<eng::Ref<eng::SceneObject>> cutscenePlayerArray;
  eng::Ref<eng::Animator> playerAnimator;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

  void InitialValues();

  void OkObjectiveButton_OnClick();
  void PauseButton_OnClick();
  void ResumeButton_OnClick();
  void RestartButton_OnClick();
  void MainMenuButton_OnClick();
  void Revive_Yes();
  void Revive_No();
  void GiveReward();
  void DisableGO(eng::SceneObject* toDisable);

  // Shows the level-complete screen delayTime game seconds after the last wave.
  eng::Routine CallLevelComplete(float delayTime);
  // Shows the level-failed screen delayTime game seconds after the player's death.
  eng::Routine CallLevelFILED(float delayTime);
  // The one-versus-one intro: the opponent's figure, the fighter's, then the bell.
  eng::Routine playCutscene(float delay);
  // The intro's SKIP: its remaining steps all run at once, in their order, and
  // the match starts as it would have at the end of the intro.
  void SkipIntro();

  // HELP brought the player's partner in: the help earned so far is used.
  void PartnerCalledIn();

  // The current one-versus-one opponent in the ring, if the scene has it.
  eng::SceneObject* currentOpponent() const;
  eng::SceneObject* player() const;

 private:
  // A phone call or the home button mid-fight: the match waits behind the pause dialog.
  void ApplicationPause(bool away);
  void SetUpCareer();
  void SetUpOneVersusOne();
  void SetUpPractice();
  void ShowObjective();
  void OfferRewardedVideo();
  void CheckPlayerPartner();
  bool PartnerCanCome() const;
  void CheckEnemyPartner();
  bool MatchDecided() const;
  void StopTheFight();
  void SendEnemyPartnerIn();
  void Play(const std::string& clip);
  eng::Routine FightBanner();
  eng::Routine LoadAfter(float seconds, std::string scene);
  eng::Routine PlayFigureMove(eng::SceneObject* figure, eng::Animator* animator, float delay,
                              const CutsceneMove& move, double& due);
  eng::Routine Until(double& due, float seconds);
  void Fade(bool toBlack);
  eng::ScreenFade* screenFade() const;
  void EndCutscene();
  void HoldTheMatch();

  // The career's objective is read with the fight standing; OK starts it.
  bool waitingForObjective_ = false;
  // A health threshold passed whose HELP has not been answered yet: it waits
  // while the partner cannot come (already in the ring) and shows once it can.
  bool helpEarned_ = false;
  eng::Ref<CheatPartner> playerPartner_;
  bool matchDecided_ = false;
  bool introSkipped_ = false;
};

}  // namespace game
