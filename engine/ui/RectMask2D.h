#pragma once

#include "engine/core/Component.h"

namespace eng {

// Clips the object's children, drawing and pointers alike, to its rectangle
// (a scrolling strip shows only what is inside its window).
class RectMask2D : public Component {};

}  // namespace eng
