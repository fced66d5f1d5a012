/*
 * Runs the fighter shop around one index, currentCar: the arrows and the row of buttons change it,
 * ShowFighter redraws the model and texts for it, and ApplyOwnedOrLocked then picks between the
 * play and buy buttons. Ownership and cash live in Prefs, with currentCash as the working copy
 * that Start reads and a purchase writes back. Buying takes two steps, PurchaseCar opening the
 * question and Yes_BuyCar_Button doing the sale. Leaving saves the Prefs and loads the next scene
 * after a pause.
 */
#include "game/frontend/CarSelectionScript.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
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

void Show(const eng::Ref<eng::Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}

// Null for an index outside the list, so a list shorter than the specifications, or an empty one,
// is not read past its end.
template <class T>
T* At(const std::vector<eng::Ref<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].get();
}

}  // namespace

CarSelectionScript::CarSelectionScript() {
  Expose("NextCar", &CarSelectionScript::NextCar);
  Expose("PreviousCar", &CarSelectionScript::PreviousCar);
  Expose("characterButton", &CarSelectionScript::characterButton);
  Expose("PurchaseCar", &CarSelectionScript::PurchaseCar);
  Expose("Yes_BuyCar_Button", &CarSelectionScript::Yes_BuyCar_Button);
  Expose("No_BuyCar_Button", &CarSelectionScript::No_BuyCar_Button);
  Expose("DialogBackButton_OnClick", &CarSelectionScript::DialogBackButton_OnClick);
  Expose("LetsStart", &CarSelectionScript::LetsStart);
  Expose("BackButton_OnClick", &CarSelectionScript::BackButton_OnClick);
  Expose("UnlockAllCars", &CarSelectionScript::UnlockAllCars);
}

void CarSelectionScript::Start() {
  // carNo counts from 1 while currentCar counts from 0: fighter 0 leaves as 1.
  GameConstants::carNo = currentCar + 1;
  currentCash = eng::Prefs::GetInt(PrefKeys::cash);
  ShowCash();
  currentLevelNumber = GameConstants::levelNo;
  Show(levelNumber_Text, fmt::format("Level {}", currentLevelNumber));
  // Owned before the badges are refreshed, so that this fighter's own badge goes off in the same
  // pass.
  eng::Prefs::SetInt(PrefKeys::car(currentCar), 1);
  RefreshLockBadges();
  ShowFighter();
  Tint(carPrev_Button, kGray);
  SetActive(buy_Button, false);
  SetActive(play_Button, true);
  SetActive(lockedImage, false);
}

bool CarSelectionScript::Owned(int index) {
  return eng::Prefs::GetInt(PrefKeys::car(index)) == 1;
}

const CarSpecification* CarSelectionScript::Specification(int index) const {
  if (index < 0 || index >= static_cast<int>(carSpecification.size())) return nullptr;
  return &carSpecification[static_cast<std::size_t>(index)];
}

void CarSelectionScript::ShowCash() {
  Show(dollar_text, std::to_string(currentCash));
}

// Only takes badges away and puts none back; that is enough here because this class only ever
// writes ownership as 1.
void CarSelectionScript::RefreshLockBadges() {
  for (int i = 0; i < static_cast<int>(lockimages.size()); ++i) {
    if (Owned(i)) SetActive(lockimages[static_cast<std::size_t>(i)], false);
  }
}

// The model on show and its name go with the stats, whichever way the player
// browses, so the numbers never describe another fighter than the one in view.
void CarSelectionScript::ShowFighter() {
  for (const auto& model : Characters) SetActive(model, false);
  SetActive(At(Characters, currentCar), true);
  ShowStats();
}

void CarSelectionScript::ShowStats() {
  const CarSpecification* fighter = Specification(currentCar);
  if (!fighter) return;
  Show(fighterName_Text, fighter->name);
  Show(power_Text, fighter->power);
  Show(weight_Text, fighter->weight);
  Show(torque_Text, fighter->torque);
  Show(damage_Text, fighter->damage + "%");
  eng::SceneObject* buy = buy_Button.get();
  if (auto* label = buy ? buy->GetComponentInChildren<eng::Text>(true) : nullptr) {
    label->text = std::to_string(fighter->price);
  }
}

// carNo moves only onto owned fighters. Browsing from owned fighter 0 to locked fighter 1 leaves
// it at 1, the last owned choice, while the play button is hidden.
void CarSelectionScript::ApplyOwnedOrLocked() {
  if (Owned(currentCar)) {
    SetActive(play_Button, true);
    SetActive(buy_Button, false);
    SetActive(lockedImage, false);
    GameConstants::carNo = currentCar + 1;
  } else {
    SetActive(play_Button, false);
    SetActive(buy_Button, true);
    SetActive(lockedImage, true);
  }
}

// The cast comes before the subtraction: an empty list gives -1, where the unsigned size would
// wrap round to a huge number.
int CarSelectionScript::LastFighter() const {
  return static_cast<int>(carSpecification.size()) - 1;
}

void CarSelectionScript::NextCar() {
  SoundManagerScript::PlayClick(soundManager_Script);
  Tint(carPrev_Button, kWhite);
  // With five fighters LastFighter is 4: from 3 the step goes ahead and greys this arrow, from 4
  // it stops here. An empty list gives -1, so index 0 stops here too.
  if (currentCar > LastFighter() - 1) return;
  if (++currentCar == LastFighter()) Tint(carNext_Button, kGray);
  ShowFighter();
  ApplyOwnedOrLocked();
}

void CarSelectionScript::PreviousCar() {
  SoundManagerScript::PlayClick(soundManager_Script);
  Tint(carNext_Button, kWhite);
  if (currentCar <= 0) return;
  if (--currentCar == 0) Tint(carPrev_Button, kGray);
  ShowFighter();
  ApplyOwnedOrLocked();
}

// The large lock follows the fighter picked, as it does for the arrows: an
// owned one picked after a locked one shows no lock.
void CarSelectionScript::characterButton(int index) {
  SoundManagerScript::PlayClick(soundManager_Script);
  currentCar = index;
  ShowFighter();
  ApplyOwnedOrLocked();
  Showcase();
}

// One of the two showcase moves for a while, then the resting one for good.
void CarSelectionScript::Showcase() {
  eng::SceneObject* model = At(Characters, currentCar);
  // Name 0 is the resting animation and the draw picks name 1 or 2, hence at least three names.
  if (!model || animationNames.size() < 3) return;
  const std::string& showcase = animationNames[static_cast<std::size_t>(eng::Random::Range(1, 3))];
  if (auto* animator = model->GetComponent<eng::Animator>()) animator->SetBool(showcase, true);
  StartRoutine(EndShowcase(model, showcase));
}

// The name is taken by value because the coroutine outlives the call that started it; a reference
// would have to stay valid through the whole wait.
eng::Routine CarSelectionScript::EndShowcase(eng::SceneObject* model, std::string showcase) {
  // Held as a Ref through the three seconds, since the model may be gone by then; it is tested
  // again after the wait.
  eng::Ref<eng::SceneObject> shown(model);
  co_await eng::Seconds(kShowcaseSeconds);
  auto* animator = shown ? shown->GetComponent<eng::Animator>() : nullptr;
  if (animator) animator->SetBool(showcase, false);
  eng::Log::Info("lastanimation was : " + showcase);
  if (animator) animator->SetBool(animationNames[0], true);
}

// An owned fighter is never sold again (UNLOCK ALL may have given it since
// the buy button showed): the screen just catches up.
void CarSelectionScript::PurchaseCar() {
  SoundManagerScript::PlayClick(soundManager_Script);
  if (Owned(currentCar)) {
    ApplyOwnedOrLocked();
    return;
  }
  const CarSpecification* fighter = Specification(currentCar);
  const int price = fighter ? fighter->price : 0;
  eng::Log::Info(fmt::format("total Cash: {}", currentCash));
  eng::Log::Info(fmt::format("current car price: {}", price));
  // Cash equal to the price is enough: 500 buys a fighter at 500 and leaves 0.
  if (currentCash < price) {
    SetActive(notEnoughCash_ForCar_Dialog, true);
  } else {
    Show(buyCarDialog_Text,
         fmt::format("Buy {} for ${}?", fighter ? fighter->name : std::string("this fighter"),
                     price));
    SetActive(buyCar_Dailog, true);
  }
}

void CarSelectionScript::Yes_BuyCar_Button() {
  SoundManagerScript::PlayClick(soundManager_Script);
  // Asked again here because ownership can change while the question is open, and a second Yes
  // would otherwise take the price twice.
  if (Owned(currentCar)) {
    SetActive(buyCar_Dailog, false);
    ApplyOwnedOrLocked();
    return;
  }
  const CarSpecification* fighter = Specification(currentCar);
  eng::Prefs::SetInt(PrefKeys::car(currentCar), 1);
  SetActive(play_Button, true);
  SetActive(buy_Button, false);
  SetActive(lockedImage, false);
  GameConstants::carNo = currentCar + 1;
  // With 500 in cash and a price of 300, 200 is shown and stored. Prefs::Save follows when the
  // player leaves by LetsStart or BackButton_OnClick.
  currentCash -= fighter ? fighter->price : 0;
  ShowCash();
  eng::Prefs::SetInt(PrefKeys::cash, currentCash);
  // The sound manager has no clip by this name, so the purchase is quiet.
  if (soundManager_Script) soundManager_Script->PlayAudioClip("successfullyPurchased");
  SetActive(buyCar_Dailog, false);
  SetActive(play_Button, true);
  RefreshLockBadges();
}

void CarSelectionScript::No_BuyCar_Button() {
  SoundManagerScript::PlayClick(soundManager_Script);
  SetActive(buyCar_Dailog, false);
}

void CarSelectionScript::DialogBackButton_OnClick() {
  SoundManagerScript::PlayClick(soundManager_Script);
  SetActive(notEnoughCash_ForCar_Dialog, false);
}

void CarSelectionScript::LetsStart() {
  SoundManagerScript::PlayClick(soundManager_Script);
  eng::Prefs::Save();
  SetActive(loading_Image, true);
  StartRoutine("LoadAfterPause", LoadAfterPause("Game"));
}

void CarSelectionScript::BackButton_OnClick() {
  SoundManagerScript::PlayClick(soundManager_Script);
  eng::Prefs::Save();
  SetActive(loading_Image, true);
  StartRoutine("LoadAfterPause", LoadAfterPause("MainMenu"));
}

eng::Routine CarSelectionScript::LoadAfterPause(std::string scene) {
  // The loading picture is already up; this keeps it on screen for two seconds before the load
  // begins.
  co_await eng::Seconds(kLoadingSeconds);
  eng::SceneManager::LoadSceneAsync(scene);
}

// The screen shows the new ownership at once, so no buy button is left
// standing over a fighter that is now owned.
void CarSelectionScript::UnlockAllCars() {
  // Keys 1 to the number of fighters, as the shop has always written them:
  // fighter 0 is owned from the first run.
  const int fighters = static_cast<int>(carSpecification.size());
  for (int i = 1; i <= fighters; ++i) eng::Prefs::SetInt(PrefKeys::car(i), 1);
  RefreshLockBadges();
  // The badges belong to the whole row, but the large lock and the play and buy buttons belong to
  // the fighter in view and need their own refresh.
  ApplyOwnedOrLocked();
}

}  // namespace game
