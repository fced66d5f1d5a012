#pragma once

#include "engine/ui/PointerEventData.h"

namespace eng {

// The pointer that went down on this object was lifted, wherever it is now.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace eng
