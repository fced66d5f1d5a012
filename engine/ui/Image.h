#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

// A picture, or a flat colour without a sprite, stretched over the rectangle.
// A Filled image shows only `fillAmount` of itself, cut along the fill method
// from the fill origin (0: left or bottom, 1: right or top); the picture is
// cut, not squeezed.
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical };

  Sprite sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // kept within 0..1

  void AppendQuads(const UiFrame& frame, const Rect& clip, UiDrawList& out) const override;

 private:
  void ApplyFill(UiQuad& quad) const;

  float fillAmount_ = 1.0f;
};

}  // namespace eng
