/*
 * Lets the player page through the level pictures, choose an unlocked one and start it. Start
 * reads the stored unlock count first, since the framed level, the locks and the opening page all
 * follow from it. The page index ii and the strip's x move together, one kPageWidth per page, and
 * readyToClick shuts the arrows until a slide has ended. The choice lives in currentLevelNumber
 * and reaches GameConstants::levelNo only when START is clicked.
 */
#include "game/frontend/LevelSelectionScript.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/MainMenuScript.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"
#include "game/state/SetActive.h"

namespace game {

namespace {

const glm::vec4 kGray{0.5f, 0.5f, 0.5f, 1.0f};
const glm::vec4 kWhite{1.0f};

void Tint(const eng::Ref<eng::SceneObject>& object, const glm::vec4& colour) {
  if (auto* image = object ? object->GetComponent<eng::Image>() : nullptr) image->color = colour;
}

}  // namespace

LevelSelectionScript::LevelSelectionScript() {
  Expose("NextButton_OnClick", &LevelSelectionScript::NextButton_OnClick);
  Expose("PreviousButton_OnClick", &LevelSelectionScript::PreviousButton_OnClick);
  // SlideStrip hands this very string to the tween, so the two must match or the arrows stay shut
  // after the first slide.
  Expose("makeReadyToClick", &LevelSelectionScript::makeReadyToClick);
  Expose("PressedLeveButton_OnClick", &LevelSelectionScript::PressedLeveButton_OnClick);
  Expose("Locked_OKBUtton_OnClick", &LevelSelectionScript::Locked_OKBUtton_OnClick);
  Expose("StartButton_OnClick", &LevelSelectionScript::StartButton_OnClick);
  Expose("BackButton_OnClick", &LevelSelectionScript::BackButton_OnClick);
  Expose("UnlockAllLevels", &LevelSelectionScript::UnlockAllLevels);
}

void LevelSelectionScript::Start() {
  GameConstants::isvideoplayed = true;
  UnLockedLevelNumber = eng::Prefs::GetInt(PrefKeys::unlocklevel);
  currentLevelNumber = PlayableLevel(GameConstants::levelNo == 0 ? 1 : GameConstants::levelNo);
  RefreshLocks();
  // Set before turning the page, because TurnToPageOf returns early, tints untouched, when the
  // level is on the page already shown.
  Tint(prevLevel_Button, kGray);
  FrameLevel(currentLevelNumber);
  TurnToPageOf(currentLevelNumber);
}

// levelNo arrives as the program starts it (4, locked on a fresh install), as
// 11 after the last level, or as the level chosen before the shop: START
// plays the framed level, so the frame only ever lands on an unlocked one.
int LevelSelectionScript::PlayableLevel(int levelNumber) const {
  // With 10 pictures, a stored 11 gives 10 and a stored 0 still gives 1, so the upper bound never
  // falls below the lower one, which std::clamp does not allow. Level 4 with only 1 unlocked
  // becomes 1.
  const int highest = std::max(1, std::min(UnLockedLevelNumber, AllLevels()));
  return std::clamp(levelNumber, 1, highest);
}

void LevelSelectionScript::FrameLevel(int levelNumber) {
  if (levelNumber < 1 || levelNumber > static_cast<int>(level_Images.size())) return;
  eng::SceneObject* picture = level_Images[static_cast<std::size_t>(levelNumber - 1)].get();
  auto* frame = hover ? hover->GetComponent<eng::RectTransform>() : nullptr;
  auto* target = picture ? picture->GetComponent<eng::RectTransform>() : nullptr;
  if (!frame || !target) return;
  // As a child of the picture, the frame travels with it when the strip slides.
  frame->SetParent(target, true);
  frame->SetPosition(target->position());
}

// Opens the strip on the page that holds the framed level, so the player sees
// what START will play.
void LevelSelectionScript::TurnToPageOf(int levelNumber) {
  eng::SceneObject* strip = levelImage_Child.get();
  if (!strip || levelNumber < 1 || levelNumber > static_cast<int>(level_Images.size())) return;
  eng::SceneObject* picture = level_Images[static_cast<std::size_t>(levelNumber - 1)].get();
  auto* place = picture ? picture->GetComponent<eng::RectTransform>() : nullptr;
  if (!place) return;
  const float x = place->anchoredPosition.x + picture->transform().localPosition().x;
  // Rounds to the nearest page: x 1300 gives 1.44 + 0.5, floored to 1, while 400 gives 0. The
  // clamp keeps a stray position on a real page.
  const int page = std::clamp(static_cast<int>(std::floor(x / kPageWidth + 0.5f)), 0, LastPage());
  if (page == ii) return;
  glm::vec3 at = strip->transform().localPosition();
  // Jumps without a tween, so the arrows stay open; going from page 0 to 2 moves the strip 1800 to
  // the left.
  at.x -= static_cast<float>(page - ii) * kPageWidth;
  strip->transform().SetLocalPosition(at);
  ii = page;
  Tint(prevLevel_Button, ii == 0 ? kGray : kWhite);
  Tint(nextLevel_Button, ii == LastPage() ? kGray : kWhite);
}

int LevelSelectionScript::AllLevels() const {
  return static_cast<int>(level_Images.size());
}

int LevelSelectionScript::LastPage() const {
  // Pages count from 0: 10 levels at 3 a page give 9 / 3 = 3, while 9 levels give 2. No levels
  // gives 0, and a page size under 1 counts as 1 to avoid dividing by zero.
  return std::max(0, AllLevels() - 1) / std::max(1, levelsPerPage);
}

// "unlocklevel" reaches 11 after the last level: there is no picture for it.
void LevelSelectionScript::RefreshLocks() {
  // Slots past the unlock count are left alone, so this can open locks but not close them again.
  const int last = std::min(UnLockedLevelNumber, static_cast<int>(locked_Images.size()));
  for (int n = 1; n <= last; ++n) {
    const auto& slot = locked_Images[static_cast<std::size_t>(n - 1)];
    if (auto* image = slot ? slot->GetComponent<eng::Image>() : nullptr) image->sprite = unlock;
  }
}

void LevelSelectionScript::NextButton_OnClick() {
  SoundManagerScript::PlayClick(soundManager_Script);
  Tint(prevLevel_Button, kWhite);
  // A click during a slide is dropped because SlideStrip aims from where the strip stands: a
  // second slide begun halfway, at -450, would end at -1350, between two pages, and ii would no
  // longer match the strip.
  if (ii > LastPage() - 1 || !readyToClick) return;
  if (++ii == LastPage()) Tint(nextLevel_Button, kGray);
  SlideStrip(-kPageWidth);
  readyToClick = false;
}

void LevelSelectionScript::PreviousButton_OnClick() {
  SoundManagerScript::PlayClick(soundManager_Script);
  Tint(nextLevel_Button, kWhite);
  if (ii <= 0 || !readyToClick) return;
  if (--ii == 0) Tint(prevLevel_Button, kGray);
  SlideStrip(kPageWidth);
  readyToClick = false;
}

void LevelSelectionScript::SlideStrip(float by) {
  eng::SceneObject* strip = levelImage_Child.get();
  if (!strip) return;
  const float to = strip->transform().localPosition().x + by;
  eng::Tween::MoveLocalX(strip, to, kSlideSeconds, eng::Ease::Linear)
      .OnComplete(gameObject(), "makeReadyToClick");
}

void LevelSelectionScript::makeReadyToClick() {
  eng::Log::Info("making it click");
  readyToClick = true;
}

void LevelSelectionScript::PressedLeveButton_OnClick(int pressedLeveNumber) {
  SoundManagerScript::PlayClick(soundManager_Script);
  // A locked level only raises the dialog; the earlier choice and its frame stay, so START still
  // plays that one.
  if (UnLockedLevelNumber < pressedLeveNumber) {
    SetActive(lockDialog, true);
    return;
  }
  currentLevelNumber = pressedLeveNumber;
  FrameLevel(pressedLeveNumber);
}

void LevelSelectionScript::Locked_OKBUtton_OnClick() {
  SoundManagerScript::PlayClick(soundManager_Script);
  SetActive(lockDialog, false);
}

void LevelSelectionScript::StartButton_OnClick() {
  SoundManagerScript::PlayClick(soundManager_Script);
  SetActive(loadingImage, true);
  GameConstants::levelNo = currentLevelNumber;
  // Makes the main menu's next Start open the level panel in place of the menu; that Start clears
  // the flag again.
  GameConstants::goingToLevelSelection = true;
  eng::Prefs::Save();
  StartRoutine("LoadFighterSelection", LoadFighterSelection());
}

eng::Routine LevelSelectionScript::LoadFighterSelection() {
  co_await eng::Seconds(kStartSeconds);
  eng::SceneManager::LoadSceneAsync("CarSelection");
}

void LevelSelectionScript::BackButton_OnClick() {
  SoundManagerScript::PlayClick(soundManager_Script);
  SetActive(loadingImage, true);
  StartRoutine("BackToMainMenu", BackToMainMenu());
}

eng::Routine LevelSelectionScript::BackToMainMenu() {
  co_await eng::Seconds(kBackSeconds);
  // The clip source is switched off while sound is off, so this stays silent then.
  if (soundManager_Script && soundManager_Script->audioSource_Component) {
    eng::AudioSource* source = soundManager_Script->audioSource_Component.get();
    source->clip = soundManager_Script->mainmenu_Clip;
    source->Play();
  }
  SetActive(mainMenu_UI, true);
  SetActive(loadingImage, false);
  SetActive(levelSelection_UI, false);
}

void LevelSelectionScript::UnlockAllLevels() {
  eng::Prefs::SetInt(PrefKeys::unlocklevel, AllLevels());
  // Read back and redrawn here so that the open panel accepts and shows the new levels at once,
  // without another Start.
  UnLockedLevelNumber = eng::Prefs::GetInt(PrefKeys::unlocklevel);
  RefreshLocks();
  eng::Prefs::SetInt(PrefKeys::removeadds, 1);
  MainMenuScript::removeaddsStatus = eng::Prefs::GetInt(PrefKeys::removeadds);
  eng::Log::Info("UnlockAllLevels");
}

}  // namespace game
