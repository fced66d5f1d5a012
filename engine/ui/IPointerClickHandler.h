#pragma once

#include "engine/ui/PointerEventData.h"

namespace eng {

// A pointer went down and up on this object without dragging something else.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace eng
