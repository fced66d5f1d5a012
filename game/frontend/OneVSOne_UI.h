#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/audio/SoundManagerScript.h"

namespace game {

// The one-versus-one pick: the player picks a fighter, the opponent is drawn
// at random with each pick, and fight goes straight to the match. The choice
// lives in GameConstants (carNo, onevsoneobject), not here.
class OneVSOne_UI : public eng::Component {
 public:
  static constexpr float kLoadingSeconds = 2.0f;

  eng::Ref<eng::SceneObject> mainMenuUI;
  eng::Ref<eng::SceneObject> loading_Image;
  std::vector<eng::Ref<eng::SceneObject>> playerArray;
  std::vector<eng::Ref<eng::SceneObject>> enemyarray;
  std::vector<std::string> animationNames;
  eng::Ref<SoundManagerScript> soundManager_Script;
  eng::Ref<eng::SceneObject> brawnMainMenu;

  OneVSOne_UI();

  void Start() override;

  void playerSelectButton(int index);
  void enemySelectButton(int index);
  void fight();
  void backTOMainMenu();

 private:
  eng::Routine LoadMatch();
  eng::Routine BackToMainMenu();
};

}  // namespace game
