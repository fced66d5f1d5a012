#include "game/match/Gameplayscript.h"

#include "engine/core/Application.h"

#include "engine/animation/ScreenFade.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManagerScript.h"
#include "game/enemies/EnemyAI.h"
#include "game/fighters/HealthSystem.h"
#include "game/fighters/UnitAnimator.h"
#include "game/match/CheatPartner.h"
#include "game/match/Countdown.h"
#include "game/match/CutsceneMove.h"
#include "game/match/EnemyCheatPartner.h"
#include "game/match/Gameoverscript.h"
#include "game/match/PlayerSpawnPoint.h"
#include "game/match/RewardedAds.h"
// Upward by design: the controller switches the screens and the follow camera.
#include "game/presentation/CameraFollow.h"
#include "game/presentation/UIManager.h"
#include "game/state/GameConstants.h"
#include "game/state/LevelConstants.h"
#include "game/state/SetActive.h"

namespace game {

namespace {

// Element `number` − 1, as the scene numbers levels, fighters and opponents from 1.
eng::SceneObject* Numbered(const std::vector<eng::Ref<eng::SceneObject>>& objects, int number) {
  if (number < 1 || number > static_cast<int>(objects.size())) return nullptr;
  return objects[static_cast<std::size_t>(number - 1)].get();
}

void ShowNumbered(const std::vector<eng::Ref<eng::SceneObject>>& objects, int number) {
  if (eng::SceneObject* o = Numbered(objects, number)) o->SetActive(true);
}

eng::Animator* AnimatorOf(eng::SceneObject* figure) {
  return figure ? figure->GetComponentInChildren<eng::Animator>(true) : nullptr;
}

int HpOf(eng::SceneObject* unit) {
  auto* health = unit ? unit->GetComponent<HealthSystem>() : nullptr;
  return health ? health->CurrentHp : 0;
}

bool HasHealth(eng::SceneObject* unit) {
  return unit && unit->GetComponent<HealthSystem>();
}

constexpr glm::vec3 kBlack{0.0f, 0.0f, 0.0f};
constexpr float kFadeSeconds = 1.0f;
constexpr float kCutsceneStartDelay = 0.5f;
constexpr double kIntroTimeEpsilon = 1e-9;  // as the engine's timed waits compare

}  // namespace

Gameplayscript::Gameplayscript() {
  Expose("OkObjectiveButton_OnClick", &Gameplayscript::OkObjectiveButton_OnClick);
  Expose("PauseButton_OnClick", &Gameplayscript::PauseButton_OnClick);
  Expose("ResumeButton_OnClick", &Gameplayscript::ResumeButton_OnClick);
  Expose("RestartButton_OnClick", &Gameplayscript::RestartButton_OnClick);
  Expose("MainMenuButton_OnClick", &Gameplayscript::MainMenuButton_OnClick);
  Expose("Revive_Yes", &Gameplayscript::Revive_Yes);
  Expose("Revive_No", &Gameplayscript::Revive_No);
  Expose("GiveReward", &Gameplayscript::GiveReward);
  Expose("DisableGO", &Gameplayscript::DisableGO);
  Expose("SkipIntro", &Gameplayscript::SkipIntro);
}

void Gameplayscript::Awake() {
  SetActive(loadingimages, false);
  // The intro's fades darken the fader's own picture.
  eng::ScreenFade* cover = screenFade();
  auto* picture = fader ? fader->GetComponent<eng::Image>() : nullptr;
  if (cover && picture) {
    eng::Ref<eng::Image> target(picture);
    cover->SetCover([target](const glm::vec4& colour) {
      if (target) target->color = colour;
    });
  }
}

void Gameplayscript::OnEnable() {
  eng::Application::onApplicationPause.Subscribe([this](bool away) { ApplicationPause(away); },
                                                 this);
}

void Gameplayscript::OnDisable() {
  eng::Application::onApplicationPause.Unsubscribe(this);
}

void Gameplayscript::ApplicationPause(bool away) {
  if (!away || GameConstants::isGamePause || GameConstants::isGameOver) return;
  if (!pauseDialog_UI) return;  // nothing to come back through
  PauseButton_OnClick();
}

void Gameplayscript::Start() {
  if (soundManager_Script && soundManager_Script->commentrySource) {
    soundManager_Script->commentrySource->Play();
  }
  InitialValues();
}

void Gameplayscript::InitialValues() {
  SetActive(helpButton, false);
  SetActive(enemyCheatPartner, false);
  if (GameConstants::mode == 0) SetUpCareer();
  if (GameConstants::mode == 1) SetUpOneVersusOne();
  if (GameConstants::mode == 2) SetUpPractice();
}

void Gameplayscript::SetUpCareer() {
  SetActive(timeDialogue, true);
  SetActive(remainigPlayersDialogue, true);
  SetActive(cutSceneObject, false);
  SetActive(OneVSOne, false);
  ShowNumbered(levelsobjective, GameConstants::levelNo);
  ShowNumbered(playerPotraits, GameConstants::carNo);
  GameConstants::isGameStarted = true;
  SetActive(pauseDialog_UI, false);
  ShowObjective();
  SetActive(practiceModeObject, false);
  waitingForObjective_ = objective_UI && objective_UI->activeSelf();
  HoldTheMatch();
}

void Gameplayscript::ShowObjective() {
  const long long row = static_cast<long long>(GameConstants::levelNo) - 1;  // from any --set
  if (row < 0 || row >= static_cast<long long>(LevelConstants::levelObjective.size())) {
    // Reading past the table would show garbage; the dialog keeps its own text.
    eng::Log::Warning(
        fmt::format("Gameplayscript: level {} has no objective", GameConstants::levelNo));
    return;
  }
  const std::string& objective = LevelConstants::levelObjective[static_cast<std::size_t>(row)];
  eng::Log::Info("objective:" + objective);
  if (objective_Text) objective_Text->text = objective;
}

void Gameplayscript::SetUpOneVersusOne() {
  SetActive(timeDialogue, false);
  SetActive(remainigPlayersDialogue, false);
  GameConstants::isGameStarted = true;
  ShowNumbered(oneVSoneObjects, GameConstants::onevsoneobject);
  SetActive(OneVSOne, true);
  enemyCheatScript =
      enemyCheatPartner ? enemyCheatPartner->GetComponent<EnemyCheatPartner>() : nullptr;
  playerPartner_ = eng::FindObjectOfType<CheatPartner>(true);
  ShowNumbered(playerPotraits, GameConstants::carNo);
  enemyWaveSysytem = eng::SceneObject::FindWithTag("EnemyWaveSystem");
  SetActive(cutsceneCamera, true);
  enemyAnimator = AnimatorOf(Numbered(cutsceneEnemyArray, GameConstants::onevsoneobject));
  playerAnimator = AnimatorOf(Numbered(cutscenePlayerArray, GameConstants::carNo));
  StartRoutine("playCutscene", playCutscene(kIntroDelay));
  SetActive(practiceModeObject, false);
}

void Gameplayscript::SetUpPractice() {
  SetActive(cutSceneObject, false);
  SetActive(practiceModeObject, true);
}

// ---- Holding the match ----

// Others give the time back on their own schedule (the end of a slow motion,
// of the sponsor card, an answered offer): behind the pause dialog or the
// objective the match still stands, until RESUME or OK. Checked after the
// frame's routines and delayed calls, so a scale written by any of them
// never reaches the next frame.
void Gameplayscript::LateUpdate() {
  HoldTheMatch();
}

void Gameplayscript::HoldTheMatch() {
  if (GameConstants::isGamePause || waitingForObjective_) eng::Time::timeScale = 0.0f;
}

// ---- Every physics step ----

void Gameplayscript::FixedUpdate() {
  if (gameCamera) {
    if (auto* follow = gameCamera->GetComponent<CameraFollow>()) follow->UseWaveAreaCollider = true;
  }
  OfferRewardedVideo();
  if (!matchDecided_ && MatchDecided()) StopTheFight();
  CheckPlayerPartner();
  CheckEnemyPartner();
}

eng::SceneObject* Gameplayscript::player() const {
  if (currentplayer) return currentplayer->player.get();
  // A scene that places its fighter without a spawn point still has it by tag.
  return eng::SceneObject::FindWithTag("Player");
}

eng::SceneObject* Gameplayscript::currentOpponent() const {
  return Numbered(enemy1VS1Players, GameConstants::onevsoneobject);
}

void Gameplayscript::OfferRewardedVideo() {
  eng::SceneObject* p = player();
  if (!HasHealth(p) || HpOf(p) > kOfferHp) return;
  RewardedAds* ads = RewardedAds::Current();
  if (!ads || !ads->IsRewardedVideoLoaded()) return;
  if (!videoUpdateCheck || !GameConstants::isGameStarted) return;
  SetActive(RewardedvideoDialogue, true);
  eng::Time::timeScale = 0.0f;
  videoUpdateCheck = false;
}

void Gameplayscript::CheckPlayerPartner() {
  if (GameConstants::mode != 1) return;
  eng::SceneObject* p = player();
  if (HasHealth(p) && HpOf(p) <= powerPlayerChecker) {
    helpEarned_ = true;
    powerPlayerChecker -= kPlayerThresholdStep;
  }
  SetActive(helpButton, helpEarned_ && PartnerCanCome());
}

// HELP is shown only when it brings someone in: a partner that is not in the
// ring already, not knocked out, for a player still in a match.
bool Gameplayscript::PartnerCanCome() const {
  if (matchDecided_) return false;
  CheatPartner* partner = playerPartner_.get();
  if (!partner || partner->gameObject()->activeSelf()) return false;
  return !HasHealth(partner->gameObject()) || HpOf(partner->gameObject()) > 0;
}

void Gameplayscript::PartnerCalledIn() {
  helpEarned_ = false;
}

void Gameplayscript::CheckEnemyPartner() {
  eng::SceneObject* opponent = currentOpponent();
  if (matchDecided_ || !enemyCheatPartner || !HasHealth(opponent)) return;
  if (HpOf(opponent) > powerEnemyChecker || GameConstants::mode != 1) return;
  SendEnemyPartnerIn();
}

void Gameplayscript::SendEnemyPartnerIn() {
  eng::Log::Info("power Checker is : " + std::to_string(powerEnemyChecker));
  enemyCheatPartner->SetActive(true);
  if (enemyCheatScript) {
    SetActive(enemyCheatScript->joystick, false);
    enemyCheatScript->returnBack = false;
    enemyCheatScript->StartRoutine("enemyCheatPartner",
                                   enemyCheatScript->enemyCheatPartner(kPartnerDelay));
  }
  powerEnemyChecker -= kEnemyThresholdStep;
}

// Won, lost or out of the ring: the result screens take over from here.
bool Gameplayscript::MatchDecided() const {
  if (GameConstants::isGameOver) return true;
  eng::SceneObject* p = player();
  if (HasHealth(p) && HpOf(p) <= 0) return true;
  eng::SceneObject* opponent = GameConstants::mode == 1 ? currentOpponent() : nullptr;
  return HasHealth(opponent) && HpOf(opponent) <= 0;
}

// Nobody fights on through the result sequence: not the opponent's partner
// after its opponent fell, nor anyone a partner would have let go.
void Gameplayscript::StopTheFight() {
  matchDecided_ = true;
  SetActive(helpButton, false);
  for (CheatPartner* partner : eng::FindObjectsOfType<CheatPartner>(true)) partner->StandDown();
  for (EnemyCheatPartner* partner : eng::FindObjectsOfType<EnemyCheatPartner>(true)) {
    partner->StandDown();
  }
  for (EnemyAI* unit : eng::FindObjectsOfType<EnemyAI>(true)) unit->enableAI = false;
}

// ---- Buttons ----

void Gameplayscript::Play(const std::string& clip) {
  if (soundManager_Script) soundManager_Script->PlayAudioClip(clip);
}

void Gameplayscript::OkObjectiveButton_OnClick() {
  SoundManagerScript::PlayClick(soundManager_Script);
  waitingForObjective_ = false;
  eng::Time::timeScale = 1.0f;
  SetActive(objective_UI, false);
  StartRoutine("FightBanner", FightBanner());
}

eng::Routine Gameplayscript::FightBanner() {
  SetActive(fight, true);
  co_await eng::Seconds(kBannerDelay);
  Play("fight");
  auto* animation = fight ? fight->GetComponent<eng::Animation>() : nullptr;
  if (animation) animation->Play(kBannerClip);
}

void Gameplayscript::PauseButton_OnClick() {
  SoundManagerScript::PlayClick(soundManager_Script);
  GameConstants::isGamePause = true;
  SetActive(pauseDialog_UI, true);
  eng::Time::timeScale = 0.0f;
  SetActive(UserCanvas, false);
}

void Gameplayscript::ResumeButton_OnClick() {
  eng::Time::timeScale = 1.0f;
  SoundManagerScript::PlayClick(soundManager_Script);
  GameConstants::isGamePause = false;
  SetActive(UserCanvas, true);
  SetActive(pauseDialog_UI, false);
  HoldTheMatch();  // sent away while the objective was up: it still waits for OK
}

void Gameplayscript::RestartButton_OnClick() {
  SoundManagerScript::PlayClick(soundManager_Script);
  waitingForObjective_ = false;  // the scene is left: its loading wait must run
  GameConstants::ResetAllStatic2();
  eng::Time::timeScale = 1.0f;
  SetActive(loadingimages, true);
  StartRoutine("LoadScene", LoadAfter(kRestartDelay, "Game"));
}

void Gameplayscript::MainMenuButton_OnClick() {
  waitingForObjective_ = false;  // the scene is left: its loading wait must run
  eng::Time::timeScale = 1.0f;
  SoundManagerScript::PlayClick(soundManager_Script);
  GameConstants::ResetAllStatic();
  GameConstants::goingToLevelSelection = false;
  SetActive(loadingimages, true);
  StartRoutine("LoadScene", LoadAfter(kMainMenuDelay, "MainMenu"));
}

eng::Routine Gameplayscript::LoadAfter(float seconds, std::string scene) {
  co_await eng::Seconds(seconds);
  eng::SceneManager::LoadSceneAsync(scene);
}

void Gameplayscript::Revive_Yes() {
  SoundManagerScript::PlayClick(soundManager_Script);
  SetActive(RewardedvideoDialogue, false);
  // The service gives the time back when its video is over.
  if (RewardedAds* ads = RewardedAds::Current()) ads->ShowRewardedVideo();
}

void Gameplayscript::Revive_No() {
  SoundManagerScript::PlayClick(soundManager_Script);
  eng::Time::timeScale = 1.0f;
  SetActive(RewardedvideoDialogue, false);
}

void Gameplayscript::GiveReward() {
  eng::SceneObject* p = player();
  auto* health = p ? p->GetComponent<HealthSystem>() : nullptr;
  if (health) {
    // Directly: the bars catch up on the next change of health.
    health->CurrentHp = kRewardHp;
  } else {
    eng::Log::Warning("Gameplayscript: no player to give the reward to");
  }
  SetActive(RewardedvideoDialogue, false);
}

void Gameplayscript::DisableGO(eng::SceneObject* toDisable) {
  if (toDisable) toDisable->SetActive(false);
}

// ---- The end of a match ----

eng::Routine Gameplayscript::CallLevelComplete(float delayTime) {
  if (!matchDecided_) StopTheFight();
  if (eng::SceneObject* p = eng::SceneObject::FindWithTag("Player")) {
    if (auto* unitAnimator = p->GetComponentInChildren<UnitAnimator>(true)) {
      unitAnimator->SetAnimatorBool("comp", true);
    }
  }
  Play("levelcomplete");
  co_await eng::Seconds(delayTime);
  GameConstants::levelComplete = true;
  SetActive(UserCanvas, false);  // the result screen takes the fight's controls away
  if (gameOverScript) {
    gameOverScript->LevelComplete();
  } else if (auto* screens = eng::FindObjectOfType<UIManager>()) {
    // A scene without result screens still shows that the level is won.
    screens->ShowMenu("LevelComplete");
  }
}

eng::Routine Gameplayscript::CallLevelFILED(float delayTime) {
  if (!matchDecided_) StopTheFight();
  Play("levelfailed");
  co_await eng::Seconds(delayTime);
  GameConstants::levelComplete = false;
  GameConstants::levelFailed = true;  // the state dumps and the restart read it
  // The failed screen takes the fight's controls away as it opens.
  SetActive(UserCanvas, false);
  if (gameOverScript) gameOverScript->LevelFailed();
}

// ---- The one-versus-one intro ----

// The intro's waits follow one schedule from its start, so that the bell
// rings on time however the frames fall.
eng::Routine Gameplayscript::playCutscene(float delay) {
  double due = eng::Time::time;
  co_await Until(due, kCutsceneStartDelay);
  eng::SceneObject* opponent = currentOpponent();
  if (opponent) opponent->SetActive(false);
  SetActive(ui, false);
  if (const CutsceneMove* move = CutsceneMove::ForOpponent(GameConstants::onevsoneobject)) {
    co_await PlayFigureMove(Numbered(cutsceneEnemyArray, GameConstants::onevsoneobject),
                            enemyAnimator.get(), delay, *move, due);
  }
  Fade(true);
  co_await Until(due, kFadeSeconds);
  Fade(false);
  if (const CutsceneMove* move = CutsceneMove::ForFighter(GameConstants::carNo)) {
    co_await PlayFigureMove(Numbered(cutscenePlayerArray, GameConstants::carNo),
                            playerAnimator.get(), delay, *move, due);
  }
  Fade(true);
  co_await Until(due, kFadeSeconds);
  EndCutscene();
}

// Looked at every frame rather than slept through, so that SKIP can end it
// on the frame after the press; unskipped it ends on the frame a timed wait would.
eng::Routine Gameplayscript::Until(double& due, float seconds) {
  due += seconds;
  while (!introSkipped_ && eng::Time::time + kIntroTimeEpsilon < due) co_await eng::NextFrame();
}

void Gameplayscript::SkipIntro() {
  if (introSkipped_ || !cutsceneCamera || !cutsceneCamera->activeSelf()) return;
  SoundManagerScript::PlayClick(soundManager_Script);
  introSkipped_ = true;
}

eng::Routine Gameplayscript::PlayFigureMove(eng::SceneObject* figure, eng::Animator* animator,
                                            float delay, const CutsceneMove& move, double& due) {
  eng::Ref<eng::SceneObject> figureRef(figure);
  eng::Ref<eng::Animator> animatorRef(animator);
  if (figureRef) figureRef->SetActive(true);
  co_await Until(due, delay);
  if (animatorRef) animatorRef->SetBool(move.parameter, true);
  co_await Until(due, move.hold);
  if (animatorRef) animatorRef->SetBool(move.parameter, false);
  co_await Until(due, move.after);
  if (figureRef) figureRef->SetActive(false);
}

void Gameplayscript::EndCutscene() {
  Fade(false);
  SetActive(cutsceneCamera, false);
  if (eng::SceneObject* opponent = currentOpponent()) opponent->SetActive(true);
  SetActive(ui, true);
  if (fader) {
    if (auto* picture = fader->GetComponent<eng::Image>()) picture->color = glm::vec4(0.0f);
  }
  if (soundManager_Script && soundManager_Script->ringBell) soundManager_Script->ringBell->Play();
}

eng::ScreenFade* Gameplayscript::screenFade() const {
  return fader ? fader->GetComponent<eng::ScreenFade>() : nullptr;
}

void Gameplayscript::Fade(bool toBlack) {
  eng::ScreenFade* cover = screenFade();
  if (!cover) return;
  if (toBlack) {
    cover->FadeTo(kBlack, kFadeSeconds);
  } else {
    cover->FadeFrom(kBlack, kFadeSeconds);
  }
}

}  // namespace game
