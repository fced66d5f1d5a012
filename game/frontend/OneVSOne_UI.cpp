/*
 * Shows one fighter and one opponent at a time and carries the picks to the match through
 * GameConstants. A fighter pick sets off an opponent pick too, and both hide their whole list
 * before showing one figure. Fight and back raise the loading picture and finish in a routine
 * after kLoadingSeconds.
 */
#include "game/frontend/OneVSOne_UI.h"

#include "engine/core/Random.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneManager.h"
#include "game/state/GameConstants.h"
#include "game/state/SetActive.h"

namespace game {

namespace {

// Numbers count from 1; a number the list does not hold shows nothing.
eng::SceneObject* Numbered(const std::vector<eng::Ref<eng::SceneObject>>& list, int number) {
  if (number < 1 || number > static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(number - 1)].get();
}

void HideAll(const std::vector<eng::Ref<eng::SceneObject>>& list) {
  for (const auto& o : list) SetActive(o, false);
}

}  // namespace

OneVSOne_UI::OneVSOne_UI() {
  Expose("playerSelectButton", &OneVSOne_UI::playerSelectButton);
  Expose("enemySelectButton", &OneVSOne_UI::enemySelectButton);
  Expose("fight", &OneVSOne_UI::fight);
  Expose("backTOMainMenu", &OneVSOne_UI::backTOMainMenu);
}

void OneVSOne_UI::Start() {
  if (auto* fighter = Numbered(playerArray, GameConstants::carNo)) fighter->SetActive(true);
  if (auto* opponent = Numbered(enemyarray, GameConstants::onevsoneobject)) {
    opponent->SetActive(true);
  }
  // Overrides the stored picks shown above: fighter 1 replaces carNo and a new opponent is drawn.
  playerSelectButton(1);
}

void OneVSOne_UI::playerSelectButton(int index) {
  SoundManagerScript::PlayClick(soundManager_Script);
  // One figure per opponent: the draw is over all of them.
  enemySelectButton(eng::Random::Range(1, static_cast<int>(enemyarray.size()) + 1));
  GameConstants::carNo = index;
  // Hiding the whole list first leaves at most one figure up, and none when the index is outside
  // the list.
  HideAll(playerArray);
  if (auto* fighter = Numbered(playerArray, index)) {
    fighter->SetActive(true);
    // Set outright, not added to the present turn, so picking the same fighter twice does not spin
    // it back round.
    fighter->transform().SetLocalRotation(eng::Rotation::Euler(0, 180, 0));
  }
}

void OneVSOne_UI::enemySelectButton(int index) {
  GameConstants::onevsoneobject = index;
  HideAll(enemyarray);
  if (auto* opponent = Numbered(enemyarray, index)) opponent->SetActive(true);
}

void OneVSOne_UI::fight() {
  SoundManagerScript::PlayClick(soundManager_Script);
  SetActive(loading_Image, true);
  StartRoutine("LoadMatch", LoadMatch());
}

eng::Routine OneVSOne_UI::LoadMatch() {
  co_await eng::Seconds(kLoadingSeconds);
  eng::SceneManager::LoadSceneAsync("Game");
}

void OneVSOne_UI::backTOMainMenu() {
  SetActive(brawnMainMenu, true);
  SoundManagerScript::PlayClick(soundManager_Script);
  SetActive(loading_Image, true);
  // The figures go at the click, while the panel itself stays on until the wait is over.
  HideAll(playerArray);
  HideAll(enemyarray);
  StartRoutine("BackToMainMenu", BackToMainMenu());
}

eng::Routine OneVSOne_UI::BackToMainMenu() {
  co_await eng::Seconds(kLoadingSeconds);
  SetActive(mainMenuUI, true);
  gameObject()->SetActive(false);
  SetActive(loading_Image, false);
}

}  // namespace game
