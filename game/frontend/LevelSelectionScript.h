#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "game/audio/SoundManagerScript.h"

namespace game {

// The level-selection panel: a strip of level pictures that the arrows slide a
// page at a time, locks on the levels not yet unlocked, a highlight frame on
// the chosen level, and start and back.
class LevelSelectionScript : public eng::Component {
 public:
  static constexpr float kPageWidth = 900.0f;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kStartSeconds = 2.0f;
  static constexpr float kBackSeconds = 1.0f;

  eng::Ref<SoundManagerScript> soundManager_Script;
  eng::Ref<eng::SceneObject> loadingImage;
  eng::Ref<eng::SceneObject> mainMenu_Objects;
  eng::Ref<eng::SceneObject> levelSelection_UI;
  eng::Ref<eng::SceneObject> mainMenu_UI;
  eng::Ref<eng::SceneObject> lockDialog;
  std::vector<eng::Ref<eng::SceneObject>> locked_Images;
  eng::Ref<eng::SceneObject> hover;
  std::vector<eng::Ref<eng::SceneObject>> level_Images;
  eng::Ref<eng::SceneObject> prevLevel_Button;
  eng::Ref<eng::SceneObject> nextLevel_Button;
  eng::Ref<eng::SceneObject> l1;
  eng::Ref<eng::SceneObject> l2;
  eng::Ref<eng::SceneObject> levelImage_Child;
  int currentLevelNumber = 0;
  int UnLockedLevelNumber = 1;
  eng::Sprite unlock;
  int ii = 0;
  int levelsPerPage = 3;  // the strip's layout, as the scene lays the pictures out
  bool readyToClick = true;
  bool needToChangeHover = false;

  LevelSelectionScript();

  void Start() override;

  void NextButton_OnClick();
  void PreviousButton_OnClick();
  void makeReadyToClick();
  void PressedLeveButton_OnClick(int pressedLeveNumber);
  void Locked_OKBUtton_OnClick();
  void StartButton_OnClick();
  void BackButton_OnClick();
  void UnlockAllLevels();

 private:
  void RefreshLocks();
  // One picture per career level: their number is the number of levels.
  int AllLevels() const;
  int LastPage() const;
  int PlayableLevel(int levelNumber) const;
  void FrameLevel(int levelNumber);
  void TurnToPageOf(int levelNumber);
  void SlideStrip(float by);
  eng::Routine LoadFighterSelection();
  eng::Routine BackToMainMenu();
};

}  // namespace game
