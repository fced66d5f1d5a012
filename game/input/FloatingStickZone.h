#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"

namespace game {

class UIJoystick;

// The floating stick: a see-through zone over the stick's side of the screen,
// behind every other control. A thumb landing anywhere in it brings the stick
// there and steers it from that point; on the release the stick goes back to
// its own place. Only while the stick itself is shown.
class FloatingStickZone : public eng::Component,
                          public eng::IPointerDownHandler,
                          public eng::IDragHandler,
                          public eng::IPointerUpHandler {
 public:
  eng::Ref<UIJoystick> joystick;

  void OnPointerDown(eng::PointerEventData& eventData) override;
  void OnDrag(eng::PointerEventData& eventData) override;
  void OnPointerUp(eng::PointerEventData& eventData) override;
  void OnDisable() override;

 private:
  eng::RectTransform* StickRect() const;
  void GoHome();

  bool holding_ = false;
  int pointerId_ = 0;  // the thumb that brought the stick
  glm::vec2 home_{0.0f};
};

}  // namespace game
