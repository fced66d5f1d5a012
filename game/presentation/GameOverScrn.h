#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/input/INPUTACTION.h"
#include "game/presentation/ColorGradient.h"
#include "game/presentation/UIFader.h"

namespace game {

// The restart screen after the player's death: a punch, a kick, a click or
// Return restarts the level, once.
class GameOverScrn : public eng::Component {
 public:
  eng::Ref<eng::Text> text;
  ColorGradient ColorTransition;
  float speed = 3.5f;
  eng::Ref<UIFader> fader;
  bool restartInProgress = false;

  GameOverScrn();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void InputEvent(INPUTACTION action);
  void RestartLevel();
  void RestartScene();
};

}  // namespace game
