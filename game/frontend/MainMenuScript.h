#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/audio/SoundManagerScript.h"

namespace game {

class OneVSOne_UI;

// The main menu: the first-run set-up of the saved progress, the three mode
// buttons, the settings and exit dialogs, the store links and the privacy
// policy, which the game shows itself. Panel and scene changes wait behind
// the loading picture.
class MainMenuScript : public eng::Component {
 public:
  static constexpr float kLoadingSeconds = 2.0f;

  eng::Ref<eng::SceneObject> mainMenu_UI;
  eng::Ref<eng::SceneObject> levelSelection_UI;
  eng::Ref<eng::SceneObject> exit_Dialog;
  eng::Ref<eng::SceneObject> oneVsOne_UI;
  eng::Ref<SoundManagerScript> soundManager_Script;
  eng::Ref<eng::SceneObject> loading_image;
  eng::Ref<eng::SceneObject> MusicOff;
  eng::Ref<eng::SceneObject> MusicOn;
  eng::Ref<eng::SceneObject> SoundOn;
  eng::Ref<eng::SceneObject> SoundOff;
  eng::Ref<eng::SceneObject> SettingsDialog;
  eng::Ref<eng::SceneObject> brawnMainMenu;
  eng::Ref<OneVSOne_UI> onevsone;
  eng::Ref<eng::SceneObject> privacyPolicy_Dialog;

  // The stored "removeadds" as the menu last started; nothing reads it.
  static inline int removeaddsStatus = 0;

  MainMenuScript();

  void Start() override;
  void Update() override;

  void Play();
  void oneVsOneButton();
  void practiceButton();
  void SettingsShow();
  void Settings_Ok();
  void Music_On();
  void Music_Off();
  void Sound_On();
  void Sound_Off();
  void Exit_Button();
  void Yes_ExitButton_OnClick();
  void No_ExitButton_OnClick();
  void MoreAppsButton_OnClick();
  void RateUsButton_OnClick();
  void MoreAppsLinks(std::string url);
  void PrivacyPolicy(std::string url);
  void PrivacyPolicyShow();
  void PrivacyPolicy_Ok();

 private:
  void FirstRunSetUp();
  eng::Routine OpenLevelSelection();
  eng::Routine OpenOneVsOne();
  eng::Routine LoadFighterSelection();
};

}  // namespace game
