/*
 * Runs the menu from button clicks that arrive by exposed name. Start completes the saved
 * progress, then decides whether the menu or the level panel is showing. Each mode button stores
 * its number in GameConstants::mode, raises the loading picture and starts a routine that waits
 * kLoadingSeconds before it swaps panels or loads a scene. The music and sound switches keep three
 * things in step: the sound manager, the on and off pictures, and the flag in GameConstants from
 * which the settings dialog is redrawn.
 */
#include "game/frontend/MainMenuScript.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/frontend/GameUtilities.h"
#include "game/frontend/OneVSOne_UI.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"
#include "game/state/SetActive.h"

namespace game {

MainMenuScript::MainMenuScript() {
  Expose("Play", &MainMenuScript::Play);
  Expose("oneVsOneButton", &MainMenuScript::oneVsOneButton);
  Expose("practiceButton", &MainMenuScript::practiceButton);
  Expose("SettingsShow", &MainMenuScript::SettingsShow);
  Expose("Settings_Ok", &MainMenuScript::Settings_Ok);
  Expose("Music_On", &MainMenuScript::Music_On);
  Expose("Music_Off", &MainMenuScript::Music_Off);
  Expose("Sound_On", &MainMenuScript::Sound_On);
  Expose("Sound_Off", &MainMenuScript::Sound_Off);
  Expose("Exit_Button", &MainMenuScript::Exit_Button);
  Expose("Yes_ExitButton_OnClick", &MainMenuScript::Yes_ExitButton_OnClick);
  Expose("No_ExitButton_OnClick", &MainMenuScript::No_ExitButton_OnClick);
  Expose("MoreAppsButton_OnClick", &MainMenuScript::MoreAppsButton_OnClick);
  Expose("RateUsButton_OnClick", &MainMenuScript::RateUsButton_OnClick);
  Expose("MoreAppsLinks", &MainMenuScript::MoreAppsLinks);
  Expose("PrivacyPolicy", &MainMenuScript::PrivacyPolicy);
  Expose("PrivacyPolicyShow", &MainMenuScript::PrivacyPolicyShow);
  Expose("PrivacyPolicy_Ok", &MainMenuScript::PrivacyPolicy_Ok);
}

void MainMenuScript::Start() {
  // Comes before removeadds is read below, so that a fresh save already holds its first-run value
  // by then.
  FirstRunSetUp();
  SetActive(oneVsOne_UI, false);
  // LevelSelectionScript sets this flag when START is clicked. It works once: cleared here, it
  // lets the following start show the menu again.
  if (GameConstants::goingToLevelSelection) {
    SetActive(mainMenu_UI, false);
    SetActive(levelSelection_UI, true);
    GameConstants::goingToLevelSelection = false;
  }
  removeaddsStatus = eng::Prefs::GetInt(PrefKeys::removeadds);
}

// Runs until the first-run marker is set. A file with progress but no marker
// (a save made by hand, or one whose marker was lost) keeps every value it
// has: only the keys it lacks get their first-run values.
void MainMenuScript::FirstRunSetUp() {
  if (eng::Prefs::GetInt(PrefKeys::initialvalue, PrefKeys::kInitialValueDefault) != 0) return;
  // Tests for the key, not its value: a player whose stored cash is 0 keeps 0 and is not given the
  // first-run sum.
  const auto setIfAbsent = [](const char* key, int value) {
    if (!eng::Prefs::HasKey(key)) eng::Prefs::SetInt(key, value);
  };
  setIfAbsent(PrefKeys::xplevel, PrefKeys::kFirstRunXpLevel);
  setIfAbsent(PrefKeys::cash, PrefKeys::kFirstRunCash);
  setIfAbsent(PrefKeys::unlocklevel, PrefKeys::kFirstRunUnlockLevel);
  if (!eng::Prefs::HasKey(PrefKeys::steeringmode)) {
    eng::Prefs::SetString(PrefKeys::steeringmode, PrefKeys::kFirstRunSteeringMode);
  }
  eng::Prefs::SetInt(PrefKeys::initialvalue, PrefKeys::kFirstRunInitialValue);
  setIfAbsent(PrefKeys::removeadds, PrefKeys::kFirstRunRemoveAdds);
}

void MainMenuScript::Update() {
  // Escape takes the same way as the exit button, so it asks through the dialog and does not quit
  // outright.
  if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) Exit_Button();
}

void MainMenuScript::Play() {
  GameConstants::mode = 0;
  SoundManagerScript::PlayClick(soundManager_Script);
  SetActive(loading_image, true);
  eng::Log::Info("button");
  StartRoutine("OpenLevelSelection", OpenLevelSelection());
}

eng::Routine MainMenuScript::OpenLevelSelection() {
  // The panels swap only after the wait, while the loading picture is still up.
  co_await eng::Seconds(kLoadingSeconds);
  SetActive(mainMenu_UI, false);
  SetActive(levelSelection_UI, true);
  SetActive(loading_image, false);
}

void MainMenuScript::oneVsOneButton() {
  // Hidden at the click, not after the wait; OneVSOne_UI::backTOMainMenu shows its own
  // brawnMainMenu at the click in the same way.
  SetActive(brawnMainMenu, false);
  SoundManagerScript::PlayClick(soundManager_Script);
  GameConstants::mode = 1;
  SetActive(loading_image, true);
  StartRoutine("OpenOneVsOne", OpenOneVsOne());
}

eng::Routine MainMenuScript::OpenOneVsOne() {
  co_await eng::Seconds(kLoadingSeconds);
  SetActive(levelSelection_UI, false);
  SetActive(mainMenu_UI, false);
  SetActive(oneVsOne_UI, true);
  SetActive(loading_image, false);
  // Going back to the menu hides all the figures, so each opening picks fighter 1 anew, which also
  // draws a new opponent.
  if (onevsone) onevsone->playerSelectButton(1);
}

void MainMenuScript::practiceButton() {
  SoundManagerScript::PlayClick(soundManager_Script);
  GameConstants::mode = 2;
  SetActive(loading_image, true);
  // Practice has no panel of its own to open: it skips level selection and goes to the scene that
  // LevelSelectionScript also loads.
  StartRoutine("LoadFighterSelection", LoadFighterSelection());
}

eng::Routine MainMenuScript::LoadFighterSelection() {
  co_await eng::Seconds(kLoadingSeconds);
  eng::SceneManager::LoadSceneAsync("CarSelection");
}

void MainMenuScript::SettingsShow() {
  SetActive(SettingsDialog, true);
  SoundManagerScript::PlayClick(soundManager_Script);
  // Opening the dialog replays the stored flags through the switches' own handlers, so the
  // pictures cannot disagree with the flags. It also means the sound manager is told its current
  // state again each time.
  if (GameConstants::isGameMusic) {
    eng::Log::Info("here setting shwo");
    Music_On();
  } else {
    Music_Off();
  }
  if (GameConstants::isGameSound) {
    Sound_On();
  } else {
    Sound_Off();
  }
}

void MainMenuScript::Music_Off() {
  eng::Log::Info("Button is clicked");
  // Without a sound manager the pictures and the flag still change, so the choice is kept even
  // though nothing is there to act on it.
  if (soundManager_Script) soundManager_Script->TurnOffMusic();
  SetActive(MusicOff, true);
  SetActive(MusicOn, false);
  GameConstants::isGameMusic = false;
}

void MainMenuScript::Music_On() {
  if (soundManager_Script) soundManager_Script->TurnOnMusic();
  SetActive(MusicOff, false);
  SetActive(MusicOn, true);
  // Set even with sound off: the music then waits for the sound switch.
  GameConstants::isGameMusic = true;
}

// Leaves isGameMusic as it is, so switching sound off does not overwrite the player's music
// choice.
void MainMenuScript::Sound_Off() {
  if (soundManager_Script) soundManager_Script->TurnOffSound();
  SetActive(SoundOff, true);
  SetActive(SoundOn, false);
  GameConstants::isGameSound = false;
}

void MainMenuScript::Sound_On() {
  if (soundManager_Script) soundManager_Script->TurnOnSound();
  SetActive(SoundOff, false);
  SetActive(SoundOn, true);
  GameConstants::isGameSound = true;
}

void MainMenuScript::Settings_Ok() {
  SoundManagerScript::PlayClick(soundManager_Script);
  SetActive(SettingsDialog, false);
}

void MainMenuScript::Exit_Button() {
  SoundManagerScript::PlayClick(soundManager_Script);
  // Only raises the question; the quit itself is in Yes_ExitButton_OnClick.
  SetActive(exit_Dialog, true);
}

void MainMenuScript::Yes_ExitButton_OnClick() {
  eng::Log::Info("*** Application Quit ***");
  SoundManagerScript::PlayClick(soundManager_Script);
  eng::Application::Quit();
}

void MainMenuScript::No_ExitButton_OnClick() {
  SoundManagerScript::PlayClick(soundManager_Script);
  SetActive(exit_Dialog, false);
}

void MainMenuScript::MoreAppsButton_OnClick() {
  SoundManagerScript::PlayClick(soundManager_Script);
  GameUtilities::moreAppsLink();
}

void MainMenuScript::RateUsButton_OnClick() {
  SoundManagerScript::PlayClick(soundManager_Script);
  GameUtilities::rateUsLink();
}

void MainMenuScript::MoreAppsLinks(std::string url) {
  // The address is passed in by the caller, whereas the two button handlers above leave theirs to
  // GameUtilities.
  eng::Application::OpenURL(url);
}

void MainMenuScript::PrivacyPolicy(std::string url) {
  eng::Application::OpenURL(url);
}

// The policy ships inside the game and is read here, offline as the game is.
void MainMenuScript::PrivacyPolicyShow() {
  SoundManagerScript::PlayClick(soundManager_Script);
  SetActive(privacyPolicy_Dialog, true);
}

void MainMenuScript::PrivacyPolicy_Ok() {
  SoundManagerScript::PlayClick(soundManager_Script);
  SetActive(privacyPolicy_Dialog, false);
}

}  // namespace game
