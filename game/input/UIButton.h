#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "game/input/INPUTACTION.h"

namespace game {

// An on-screen combat button: raises `actionDown` on the press and
// `actionUp` on the release (NONE included), in the frame the pointer event
// arrives. With `updateEveryFrame` it also holds the defend flag while pressed.
class UIButton : public eng::Component,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler {
 public:
  INPUTACTION actionDown = INPUTACTION::NONE;
  INPUTACTION actionUp = INPUTACTION::NONE;
  bool updateEveryFrame = false;
  bool pressed = false;

  void Update() override;
  // Hidden while held: no release will come, so a held defend lets go here.
  void OnDisable() override;
  void OnPointerDown(eng::PointerEventData& eventData) override;
  void OnPointerUp(eng::PointerEventData& eventData) override;
};

}  // namespace game
