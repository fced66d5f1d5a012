#pragma once

#include <set>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace eng {

// A pressable widget: a click (down and up on it) raises onClick while it is
// interactable. Its look tints `targetGraphic` (by default the graphic on its
// own object): pressedColor while any pointer holds it, disabledColor while it
// is not interactable. The tint multiplies the graphic's own colour, so code
// may recolour the picture freely. With `pressedScale` below 1 the button's
// object also shrinks about its pivot while held, so a press reads at a glance.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  Ref<Graphic> targetGraphic;
  glm::vec4 normalColor{1.0f};
  glm::vec4 pressedColor{0.7f, 0.7f, 0.7f, 1.0f};
  glm::vec4 disabledColor{0.7f, 0.7f, 0.7f, 0.5f};
  float pressedScale = 1.0f;
  Event<> onClick;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool isPressed() const { return !pressedBy_.empty(); }
  // What a click does, for code that presses the button itself.
  void Click();

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;

 private:
  void ApplyLook();

  void ApplyScale();

  bool interactable_ = true;
  std::set<int> pressedBy_;
  bool shrunk_ = false;
  glm::vec3 restScale_{1.0f};
};

}  // namespace eng
