/*
 * Opens the result screen for a win or a loss, writes cash, the unlocked level and the rate-us
 * counter to the prefs, and leaves through a delayed scene load. A win first picks its reward into
 * currentCash, then pays it, and raises levelNo only after that. FailChecker can put a revive
 * offer ahead of a loss, and refusing it ends in LevelFailed. The buttons that leave pass
 * HoldForPrompt before they reset the shared GameConstants and start the load.
 */
#include "game/match/Gameoverscript.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SaturatingInt.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundManagerScript.h"
#include "game/presentation/RewardCountUp.h"
#include "game/state/GameConstants.h"
#include "game/state/LevelConstants.h"
#include "game/state/PrefKeys.h"
#include "game/state/SetActive.h"

namespace game {

Gameoverscript::Gameoverscript() {
  Expose("LevelComplete", &Gameoverscript::LevelComplete);
  Expose("LevelFailed", &Gameoverscript::LevelFailed);
  Expose("NextButton_OnClick", &Gameoverscript::NextButton_OnClick);
  Expose("RestartButton_OnClick", &Gameoverscript::RestartButton_OnClick);
  Expose("MainMenuButton_OnClick", &Gameoverscript::MainMenuButton_OnClick);
  Expose("RateUs_Yes", &Gameoverscript::RateUs_Yes);
  Expose("RateUs_No", &Gameoverscript::RateUs_No);
  Expose("Revive_Yes", &Gameoverscript::Revive_Yes);
  Expose("Revive_No", &Gameoverscript::Revive_No);
  Expose("FailChecker", &Gameoverscript::FailChecker);
  Expose("GetMoreTime", &Gameoverscript::GetMoreTime);
}

void Gameoverscript::LevelComplete() {
  SetActive(helpbtn, false);
  GameConstants::isGameOver = true;
  GameConstants::isGameStarted = false;
  SetActive(gameOver_Dialog1, true);
  if (GameConstants::mode == 0) {
    // Levels count from 1 and table rows from 0, so level 4 reads row 3. This must run before
    // UnlockNextLevel raises levelNo.
    ShowRank(eng::SaturatingInt::Add(GameConstants::levelNo, -1));
    PayReward(missionReward_Text1.get(), TotalMissionReward_Text1.get());
  } else if (GameConstants::mode == 1) {
    // One-versus-one has no level of its own and takes the first row's rank and reward.
    ShowRank(0);
    PayReward(missionReward_Text1.get(), TotalMissionReward_Text1.get());
  }
  OfferRateUs();
  if (GameConstants::mode == 0) UnlockNextLevel();
  const int lastLevel = static_cast<int>(rankimages.size());
  // In career levelNo is already the next level here: with ten rank images, winning level 10 makes
  // it 11, and there is nothing for the next button to open.
  if (GameConstants::levelNo > lastLevel || GameConstants::mode == 1) PlaceRestartForLastLevel();
  eng::Prefs::Save();
}

void Gameoverscript::ShowRank(int row) {
  if (row < 0 || row >= static_cast<int>(LevelConstants::levelReward.size())) {
    // Paying from outside the table would read past it: nothing is paid.
    eng::Log::Warning(
        fmt::format("Gameoverscript: level {} has no reward or rank", GameConstants::levelNo));
    // PayReward still runs after this return and adds whatever currentCash holds.
    currentCash = 0;
    return;
  }
  // The range check above covers levelReward only, so LevelRank needs at least as many rows.
  if (Rank) Rank->text = LevelConstants::LevelRank[row];
  if (GameCompleteRank && row < static_cast<int>(rankimages.size())) {
    GameCompleteRank->sprite = rankimages[row];
  }
  currentCash = LevelConstants::levelReward[row];
}

void Gameoverscript::PayReward(eng::Text* rewardText, eng::Text* totalText) {
  // Read before the balance is written, so the count-up can run from the old total to the new one:
  // 500 with a reward of 200 counts from 500 to 700.
  const int before = eng::Prefs::GetInt(PrefKeys::cash);
  if (rewardText) rewardText->text = std::to_string(currentCash);
  eng::Prefs::SetInt(PrefKeys::cash,
                     eng::SaturatingInt::Add(eng::Prefs::GetInt(PrefKeys::cash), currentCash));
  if (totalText) totalText->text = std::to_string(eng::Prefs::GetInt(PrefKeys::cash));
  // Only the win's screen counts; what is saved is already saved.
  if (rewardCountUp && rewardText == missionReward_Text1.get() && currentCash > 0) {
    rewardCountUp->reward = rewardText;
    rewardCountUp->total = totalText;
    rewardCountUp->Play(currentCash, before, eng::Prefs::GetInt(PrefKeys::cash));
  }
}

// The stored number works as a counter: a win that finds 2 prompts, any other win adds one.
// Declining stores 1, so the next win makes it 2 and the one after that asks again. Left
// unanswered, it stays at 2.
void Gameoverscript::OfferRateUs() {
  if (eng::Prefs::GetInt(PrefKeys::rateus, PrefKeys::kRateUsDefault) == kRateUsShown) {
    // Decided now, shown once the reward has been seen.
    if (rewardCountUp && rewardCountUp->counting()) {
      promptWaiting_ = true;
      // The callback can run after this component is gone, so it holds a Ref and tests it instead
      // of capturing this.
      eng::Ref<Gameoverscript> self(this);
      rewardCountUp->WhenShown([self] {
        if (!self) return;
        self->promptWaiting_ = false;
        SetActive(self->rateUs_Dialog, true);
      });
    } else {
      SetActive(rateUs_Dialog, true);
    }
  } else {
    eng::Prefs::SetInt(PrefKeys::rateus,
                       eng::SaturatingInt::Add(eng::Prefs::GetInt(PrefKeys::rateus), 1));
  }
}

bool Gameoverscript::HoldForPrompt() {
  if (!promptWaiting_ || !rewardCountUp) return false;
  rewardCountUp->Finish();
  return true;
}

void Gameoverscript::UnlockNextLevel() {
  GameConstants::levelNo = eng::SaturatingInt::Add(GameConstants::levelNo, 1);
  // Replaying an old level must not lower the record: winning level 3 with 7 unlocked leaves 7.
  if (GameConstants::levelNo > eng::Prefs::GetInt(PrefKeys::unlocklevel)) {
    eng::Prefs::SetInt(PrefKeys::unlocklevel, GameConstants::levelNo);
  }
}

void Gameoverscript::PlaceRestartForLastLevel() {
  SetActive(next_Button1, false);
  if (!next_Button1 || !restart_Button1) return;
  // The next button is already switched off, but its transform still gives the place to copy.
  auto* from = next_Button1->GetComponent<eng::RectTransform>();
  auto* to = restart_Button1->GetComponent<eng::RectTransform>();
  if (from && to) to->CopyAnchorsAndPosition(*from);
}

void Gameoverscript::LevelFailed() {
  SetActive(helpbtn, false);
  GameConstants::isGameOver = true;
  SetActive(gameOver_Dialog, true);
  // With zero cash PayReward leaves the balance as it is and merely fills in the failed screen's
  // texts.
  currentCash = 0;
  PayReward(missionReward_Text.get(), TotalMissionReward_Text.get());
  eng::Prefs::Save();
}

void Gameoverscript::NextButton_OnClick() {
  if (HoldForPrompt()) return;
  eng::Time::timeScale = 1.0f;
  SoundManagerScript::PlayClick(soundManager_Script);
  GameConstants::ResetAllStatic2();
  // Set after the reset, so the reset cannot overwrite it.
  GameConstants::goingToLevelSelection = true;
  LoadAfterDelay("Game", false);
}

void Gameoverscript::RestartButton_OnClick() {
  if (HoldForPrompt()) return;
  SoundManagerScript::PlayClick(soundManager_Script);
  // Only a career win advanced the level; undo that so the same one is played.
  if (GameConstants::levelComplete && GameConstants::mode == 0) GameConstants::levelNo -= 1;
  // Runs after the check above, which still needs this match's levelComplete and mode.
  GameConstants::ResetAllStatic2();
  LoadAfterDelay("Game", true);
}

void Gameoverscript::MainMenuButton_OnClick() {
  if (HoldForPrompt()) return;
  eng::Time::timeScale = 1.0f;
  SoundManagerScript::PlayClick(soundManager_Script);
  GameConstants::ResetAllStatic();
  GameConstants::goingToLevelSelection = false;
  LoadAfterDelay("MainMenu", false);
}

void Gameoverscript::RateUs_Yes() {
  SoundManagerScript::PlayClick(soundManager_Script);
  if (openStorePage) {
    openStorePage();
  } else {
    eng::Log::Warning("Gameoverscript: no store page link is set");
  }
  SetActive(rateUs_Dialog, false);
  // 3 lies past the prompting value and wins only count upwards, so the prompt does not return.
  eng::Prefs::SetInt(PrefKeys::rateus, kRateUsRated);
  eng::Prefs::Save();
}

void Gameoverscript::RateUs_No() {
  SoundManagerScript::PlayClick(soundManager_Script);
  SetActive(rateUs_Dialog, false);
  eng::Prefs::SetInt(PrefKeys::rateus, kRateUsDeclined);
  eng::Prefs::Save();
}

// Without IsLoaded the loss is final at once; with it the match is halted and the player gets the
// revive offer first.
void Gameoverscript::FailChecker() {
  if (!IsLoaded) {
    LevelFailed();
    return;
  }
  GameConstants::isGameStarted = false;
  SetActive(revive_Dialog, true);
  // The freeze comes two seconds after the dialog opens, and runs under a name so that either
  // answer can cancel it.
  StartRoutine("TimeScaleDelay", TimeScaleDelay(0));
}

eng::Routine Gameoverscript::TimeScaleDelay(int timeScale) {
  co_await eng::Seconds(kReviveFreezeDelay);
  eng::Time::timeScale = static_cast<float>(timeScale);
}

// Gives the time back but leaves isGameStarted false; GetMoreTime is what sets it again.
void Gameoverscript::Revive_Yes() {
  SoundManagerScript::PlayClick(soundManager_Script);
  // An answered offer must not freeze the game afterwards.
  StopRoutine("TimeScaleDelay");
  SetActive(revive_Dialog, false);
  eng::Time::timeScale = 1.0f;
}

void Gameoverscript::Revive_No() {
  SoundManagerScript::PlayClick(soundManager_Script);
  StopRoutine("TimeScaleDelay");
  // Time runs again before the failed screen opens, as a late answer finds it frozen at 0.
  eng::Time::timeScale = 1.0f;
  SetActive(revive_Dialog, false);
  LevelFailed();
}

void Gameoverscript::GetMoreTime() {
  GameConstants::isGameStarted = true;
}

void Gameoverscript::LoadAfterDelay(std::string scene, bool resetTimeScale) {
  SetActive(loading_Image, true);
  StartRoutine("LoadScene", LoadScene(std::move(scene), resetTimeScale));
}

// The scene name is taken by value because the routine outlives its caller's string while it
// waits.
eng::Routine Gameoverscript::LoadScene(std::string scene, bool resetTimeScale) {
  co_await eng::Seconds(kLoadDelay);
  if (resetTimeScale) eng::Time::timeScale = 1.0f;
  eng::SceneManager::LoadSceneAsync(scene);
}

}  // namespace game
