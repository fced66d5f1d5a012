#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/frontend/CarRecord.h"

namespace game {

// The fighter shop: browse the fighters with the arrows or the row of
// buttons, see their stats and prices, buy locked ones with the saved cash,
// and start with an owned one. The choice leaves in GameConstants::carNo.
// Whichever way the player browses, the model, the name, the stats, the
// price and the lock shown are those of one fighter, `currentCar`.
class CarSelectionScript : public eng::Component {
 public:
  static constexpr float kLoadingSeconds = 2.0f;
  static constexpr float kShowcaseSeconds = 3.0f;

  eng::Ref<SoundManagerScript> soundManager_Script;
  eng::Ref<eng::SceneObject> loading_Image;
  std::vector<CarSpecification> carSpecification;
  std::vector<eng::Ref<eng::SceneObject>> Characters;
  std::vector<eng::Ref<eng::SceneObject>> lockimages;
  eng::Ref<eng::SceneObject> play_Button;
  eng::Ref<eng::SceneObject> buy_Button;
  eng::Ref<eng::SceneObject> carPrev_Button;
  eng::Ref<eng::SceneObject> carNext_Button;
  eng::Ref<eng::Text> levelNumber_Text;
  eng::Ref<eng::Text> dollar_text;
  int currentCash = 0;
  int currentLevelNumber = 0;
  int currentCar = 0;
  eng::Ref<eng::Component> SpawnPointScript;  // not used by this screen
  eng::Ref<eng::SceneObject> notEnoughCash_ForCar_Dialog;
  eng::Ref<eng::Text> power_Text;
  eng::Ref<eng::Text> weight_Text;
  eng::Ref<eng::Text> torque_Text;
  eng::Ref<eng::Text> damage_Text;
  eng::Ref<eng::SceneObject> lockedImage;
  eng::Ref<eng::SceneObject> buyCar_Dailog;
  std::vector<std::string> animationNames;
  eng::Ref<eng::Text> fighterName_Text;   // the shown fighter's name
  eng::Ref<eng::Text> buyCarDialog_Text;  // the confirmation's question: who, and for how much

  CarSelectionScript();

  void Start() override;

  void NextCar();
  void PreviousCar();
  void characterButton(int index);
  void PurchaseCar();
  void Yes_BuyCar_Button();
  void No_BuyCar_Button();
  void DialogBackButton_OnClick();
  void LetsStart();
  void BackButton_OnClick();
  void UnlockAllCars();

 private:
  static bool Owned(int index);
  // The shop's fighters are its specifications, one per fighter of the roster.
  int LastFighter() const;
  const CarSpecification* Specification(int index) const;
  void RefreshLockBadges();
  void ShowFighter();
  void ShowStats();
  void ApplyOwnedOrLocked();
  void ShowCash();
  void Showcase();
  eng::Routine EndShowcase(eng::SceneObject* model, std::string showcase);
  eng::Routine LoadAfterPause(std::string scene);
};

}  // namespace game
