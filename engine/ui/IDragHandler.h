#pragma once

#include "engine/ui/PointerEventData.h"

namespace eng {

// The pointer that went down on this object moved; it keeps coming here until
// it is lifted, also after it leaves the object.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace eng
