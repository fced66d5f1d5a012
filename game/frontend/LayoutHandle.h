#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace game {

class LayoutEditor;

// A touch control's stand-in in the layout editor: a press picks it, a drag
// carries it (its centre kept on the screen), and the editor keeps where it
// was left.
class LayoutHandle : public eng::Component,
                     public eng::IPointerDownHandler,
                     public eng::IDragHandler,
                     public eng::IPointerUpHandler {
 public:
  eng::Ref<LayoutEditor> editor;
  int index = 0;  // in the editor's list of controls

  void OnPointerDown(eng::PointerEventData& eventData) override;
  void OnDrag(eng::PointerEventData& eventData) override;
  void OnPointerUp(eng::PointerEventData& eventData) override;

 private:
  glm::vec2 grab_{0.0f};  // from the finger to the control's centre, window pixels
  int pointerId_ = 0;
  bool held_ = false;
};

}  // namespace game
