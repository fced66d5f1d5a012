#pragma once

#include "engine/ui/PointerEventData.h"

namespace eng {

// A pointer went down on this object (or a child without a handler of its own).
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace eng
